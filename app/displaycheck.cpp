// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "displaycheck.h"

#include "socketprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The file of Qt's plugin for a platform: "wayland" is the generic Wayland
// one, every other plugin is named after its platform ("xcb", "wayland-egl",
// "offscreen" …).
bool PluginInstalled(const QString &platform)
{
    const QString name = platform.toLower();
    const QString file =
        QStringLiteral("libq%1.so").arg(name == QLatin1String("wayland") ? QStringLiteral("wayland-generic") : name);
    QStringList folders;
    for (const QString &pluginFolder : QCoreApplication::libraryPaths())
        folders.append(pluginFolder + QStringLiteral("/platforms"));
    folders.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && QFileInfo::exists(folder + u'/' + file))
            return true;
    }
    return false;
}

using Clock = std::chrono::steady_clock;

// How long the whole check may wait for display servers to answer: one that
// accepts a connection and never says a word must not leave the player
// without a window and without a word. A working server answers within
// milliseconds, even over a slow remote link.
constexpr auto AnswerTime = std::chrono::milliseconds(1000);
// The least any one server is given, should an earlier one have used the
// time up.
constexpr auto LeastAnswerTime = std::chrono::milliseconds(250);

// The platforms Qt tries, in order, by name (in lower case, as Qt reads
// them) without their arguments: the -platform option, else
// QT_QPA_PLATFORM (which the program sets itself unless the player did),
// else X. An entry without a name stays in the list as an empty text.
QStringList PlatformsToTry(const QString &platformArgument)
{
    const QString names = platformArgument.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformArgument;
    if (names.isEmpty())
        return {QStringLiteral("xcb")};
    QStringList platforms;
    for (const QString &entry : names.split(u';'))
        platforms.append(entry.section(u':', 0, 0).toLower());
    return platforms;
}

// The time left until `deadline`, but never less than the least a server is given.
std::chrono::milliseconds TimeToWait(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return std::max(left, LeastAnswerTime);
}

// True when a compositor answers on the Unix socket `path` within `wait`:
// it is sent the Wayland protocol's "sync" request, which every compositor
// answers at once.
bool CompositorAnswersNow(const QString &path, std::chrono::milliseconds wait)
{
    // wl_display (object 1), request 0 "sync", 12 bytes long, its callback to be object 2.
    const std::uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
    return UnixSocketAnswers(QFile::encodeName(path), false,
                             QByteArray(reinterpret_cast<const char *>(sync), sizeof sync), wait);
}

// The same, asked once for each socket however often the check runs.
bool CompositorAnswers(const QString &path, std::chrono::milliseconds wait)
{
    static std::map<QString, bool> answered;
    if (const auto known = answered.find(path); known != answered.end())
        return known->second;
    const bool answers = CompositorAnswersNow(path, wait);
    answered[path] = answers;
    return answers;
}

// True when the X server `display` (empty for DISPLAY) answers within
// `wait`. The connection's first exchange waits for the server without a
// bound, so it runs on a thread of its own, which is left to itself should
// the server never answer (the program then ends). Each display is asked
// once, however often the check runs.
bool XServerAnswers(const QByteArray &display, std::chrono::milliseconds wait)
{
    static std::map<QByteArray, bool> answered;
    if (const auto known = answered.find(display); known != answered.end())
        return known->second;
    struct TProbe {
        std::mutex Lock;
        std::condition_variable Done;
        bool Finished = false;
        bool Answered = false;
    };
    const auto probe = std::make_shared<TProbe>();
    std::thread([probe, display] {
        int screen = 0;
        xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screen);
        const bool answers = connection && xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        const std::lock_guard hold(probe->Lock);
        probe->Finished = true;
        probe->Answered = answers;
        probe->Done.notify_all();
    }).detach();
    std::unique_lock hold(probe->Lock);
    const bool answers = probe->Done.wait_for(hold, wait, [&probe] { return probe->Finished; }) && probe->Answered;
    answered[display] = answers;
    return answers;
}

// Empty when the X display answers, else why not. `display` is the value
// of a -display option, or empty for DISPLAY.
QString XProblem(const QString &display, Clock::time_point deadline)
{
    if (XServerAnswers(display.toLocal8Bit(), TimeToWait(deadline)))
        return {};
    const QString used = display.isEmpty() ? qEnvironmentVariable("DISPLAY") : display;
    if (used.isEmpty())
        //: On stderr when there is no X display to show the game on.
        return QCoreApplication::translate(
            "CommandLine", "tallyroll: cannot open the display (DISPLAY is not set); start the game from a desktop "
                           "session, or set DISPLAY to a running X display (tallyroll --help works without one)");
    //: On stderr when the X display does not answer; %1 is its name, such as :0.
    return QCoreApplication::translate("CommandLine",
                                       "tallyroll: cannot open the display %1; start the game from a desktop session, "
                                       "or set DISPLAY to a running X display (tallyroll --help works without one)")
        .arg(used);
}

// Empty when the Wayland `platform` can start, else why not.
QString WaylandProblem(const QString &platform, Clock::time_point deadline)
{
    if (!PluginInstalled(platform))
        //: On stderr when Qt was asked for a Wayland platform it lacks; %1 is its name, such as wayland.
        return QCoreApplication::translate(
                   "CommandLine",
                   "tallyroll: Qt's %1 platform is not installed (Debian package qt6-wayland); install "
                   "it, or use the X display with QT_QPA_PLATFORM=xcb (tallyroll --help works without one)")
            .arg(platform);
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    QString socket;
    if (QDir::isAbsolutePath(name))
        socket = name;
    else if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        socket = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absoluteFilePath(name);
    if (!socket.isEmpty() && CompositorAnswers(socket, TimeToWait(deadline)))
        return {};
    //: On stderr when no Wayland compositor answers; %1 is the display's name, such as wayland-0.
    return QCoreApplication::translate("CommandLine",
                                       "tallyroll: cannot reach the Wayland display %1; start the game from a desktop "
                                       "session, or set WAYLAND_DISPLAY to a running one (tallyroll --help works "
                                       "without one)")
        .arg(name);
}

} // namespace

QString WhyNoDisplay(const QString &platformArgument, const QString &displayArgument)
{
    const QStringList platforms = PlatformsToTry(platformArgument);
    // A list Qt cannot read, or a platform it does not have, is the
    // player's mistake wherever it stands in the list: Qt stumbles over an
    // entry without a name and may end in an abort of its own.
    if (platforms.contains(QString())) {
        const QString list = platformArgument.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformArgument;
        //: On stderr when -platform or QT_QPA_PLATFORM holds a list (names parted by ";") with an empty place in
        //: it; %1 is the list as given, such as ";;".
        return QCoreApplication::translate("CommandLine",
                                           "tallyroll: the platform list \"%1\" has an entry without a name; use xcb "
                                           "or wayland, or leave -platform and QT_QPA_PLATFORM unset (tallyroll "
                                           "--help works without one)")
            .arg(list);
    }
    for (const QString &platform : platforms) {
        // Wayland plugins are judged below, in their turn, since X may stand in for them.
        if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))
            && !PluginInstalled(platform))
            //: On stderr when the player asked Qt for a window platform it does not have; %1 is the name given.
            return QCoreApplication::translate("CommandLine",
                                               "tallyroll: Qt has no platform named %1; use xcb or wayland, or "
                                               "leave -platform and QT_QPA_PLATFORM unset (tallyroll --help works "
                                               "without one)")
                .arg(platform);
    }
    const auto deadline = Clock::now() + AnswerTime;
    QString firstProblem;
    for (const QString &platform : platforms) {
        QString problem;
        if (platform == QLatin1String("xcb"))
            problem = XProblem(displayArgument, deadline);
        else if (platform.startsWith(QLatin1String("wayland")))
            problem = WaylandProblem(platform, deadline);
        // Any other installed platform (offscreen, a framebuffer, VNC …) is Qt's to judge.
        if (problem.isEmpty())
            return {};
        if (firstProblem.isEmpty())
            firstProblem = problem;
    }
    return firstProblem;
}
