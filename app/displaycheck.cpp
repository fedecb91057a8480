// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "displaycheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xcb/xcb.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// The platforms Qt tries, in order, by name without their arguments: the
// -platform option, else QT_QPA_PLATFORM (which the program sets itself
// unless the player did), else X.
QStringList PlatformsToTry(const QString &platformArgument)
{
    QString names = platformArgument.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformArgument;
    QStringList platforms;
    for (const QString &entry : names.split(u';', Qt::SkipEmptyParts))
        platforms.append(entry.section(u':', 0, 0));
    if (platforms.isEmpty())
        platforms.append(QStringLiteral("xcb"));
    return platforms;
}

// True when a program listens on the Unix socket `path`; a socket file
// left behind by a compositor that has gone answers nothing.
bool SomeoneListens(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

// Empty when the X display answers, else why not. `display` is the value
// of a -display option, or empty for DISPLAY.
QString XProblem(const QString &display)
{
    int screen = 0;
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : name.constData(), &screen);
    const bool answers = connection && xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (answers)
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
QString WaylandProblem(const QString &platform)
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
    if (!socket.isEmpty() && SomeoneListens(socket))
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
    QString firstProblem;
    for (const QString &platform : PlatformsToTry(platformArgument)) {
        QString problem;
        if (platform == QLatin1String("xcb"))
            problem = XProblem(displayArgument);
        else if (platform.startsWith(QLatin1String("wayland")))
            problem = WaylandProblem(platform);
        else if (!PluginInstalled(platform))
            //: On stderr when the player asked Qt for a window platform it does not have; %1 is the name given.
            problem = QCoreApplication::translate("CommandLine",
                                                  "tallyroll: Qt has no platform named %1; use xcb or wayland, or "
                                                  "leave -platform and QT_QPA_PLATFORM unset (tallyroll --help works "
                                                  "without one)")
                          .arg(platform);
        // Any other installed platform (offscreen, a framebuffer, VNC …) is Qt's to judge.
        if (problem.isEmpty())
            return {};
        if (firstProblem.isEmpty())
            firstProblem = problem;
    }
    return firstProblem;
}
