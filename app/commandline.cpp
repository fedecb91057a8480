// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "displaycheck.h"
#include "language/uilanguage.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The options Qt's own application object takes, so that they are not
// refused as unknown: those with a value, then those without.
const char *const QtOptionsWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowtitle",
                                          "title",
                                          "qwindowicon",
                                          "icon",
                                          "style",
                                          "stylesheet",
                                          "session",
                                          "display",
                                          "name",
                                          "qmljsdebugger",
                                          "dialogs",
                                          "visual",
                                          "fn",
                                          "font",
                                          "bg",
                                          "background",
                                          "fg",
                                          "foreground",
                                          "btn",
                                          "button",
                                          "im",
                                          "inputstyle",
                                          "ncols",
                                          "cmap"};
const char *const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The lines --help-all adds: Qt's own options, which the game passes on.
QString QtOptionsHelp()
{
    //: "tallyroll --help-all": the heading above the options that Qt itself reads; they are listed after it.
    QString text =
        QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Options that Qt reads:") + QLatin1Char('\n');
    //: "tallyroll --help-all": stands for the value an option takes, as in "-style <value>".
    const QString value = QCoreApplication::translate("CommandLine", "value");
    for (const char *name : QtOptionsWithValue)
        text += QStringLiteral("  -%1 <%2>\n").arg(QString::fromLatin1(name), value);
    for (const char *name : QtFlags)
        text += QStringLiteral("  -%1\n").arg(QString::fromLatin1(name));
    return text;
}

// Whether `argument` is one of Qt's options listed above: Qt takes them
// with one dash or two.
bool IsQtOption(const QString &argument, const char *const *names, std::size_t count)
{
    if (!argument.startsWith(u'-'))
        return false;
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return std::any_of(names, names + count, [&name](const char *qtName) { return name == QLatin1String(qtName); });
}

// The arguments as Qt reads them. "--" ends the game's own options, but
// Qt reads its options on either side of it: those after it are moved in
// front of it, so that they are checked as Qt will use them. What else
// follows "--" stays an argument, which the game ignores.
QStringList ArgumentsAsQtReadsThem(const QStringList &arguments)
{
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    if (end < 0)
        return arguments;
    QStringList options = arguments.mid(0, end);
    QStringList rest;
    for (qsizetype i = end + 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (IsQtOption(argument, QtOptionsWithValue, std::size(QtOptionsWithValue)) && i + 1 < arguments.size()) {
            options << argument << arguments.at(i + 1);
            ++i;
        } else if (IsQtOption(argument, QtFlags, std::size(QtFlags))) {
            options << argument;
        } else {
            rest << argument;
        }
    }
    return options << QStringLiteral("--") << rest;
}

} // namespace

TCommandLine ReadCommandLine(int argc, char *argv[])
{
    // The usual start, with nothing to read and a display to show the game
    // on, needs neither the parser nor the language: loading them twice
    // made the game slower to show itself.
    if (argc <= 1 && WhyNoDisplay(QString(), QString()).isEmpty())
        return TCommandLine::Play;

    // An application object without windows, for the parser and the
    // translation of its texts; gone before the real one is made.
    QCoreApplication reader(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallyroll"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLYROLL_VERSION));
    InstallUiLanguage();

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: The first line of "tallyroll --help".
    const QString about =
        QCoreApplication::translate("CommandLine", "Tallyroll, a dice game for four players who share one computer.");
    //: In "tallyroll --help", after the first line: where the game's windows open. WAYLAND_DISPLAY, DISPLAY,
    //: -platform, QT_QPA_PLATFORM, xcb and wayland are names to keep as they are.
    const QString display = QCoreApplication::translate(
        "CommandLine", "On a Wayland desktop (WAYLAND_DISPLAY set) the game shows its windows on Wayland itself, "
                       "where they stay sharp at every scale; elsewhere on the X display that DISPLAY names. "
                       "-platform or QT_QPA_PLATFORM (xcb or wayland) chooses instead.");
    parser.setApplicationDescription(about + QStringLiteral("\n\n") + display);
    // Our own help and version options rather than Qt's: Qt's catalogues lack
    // some of their descriptions, which would show in English.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  //: "tallyroll --help": what -h and --help do.
                                  QCoreApplication::translate("CommandLine", "Displays help on commandline options."));
    const QCommandLineOption helpAll(
        QStringLiteral("help-all"),
        //: "tallyroll --help": what --help-all does.
        QCoreApplication::translate("CommandLine", "Displays help including Qt specific options."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     //: "tallyroll --help": what -v and --version do.
                                     QCoreApplication::translate("CommandLine", "Displays version information."));
    parser.addOptions({help, helpAll, version});
    for (const char *name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    if (!parser.parse(ArgumentsAsQtReadsThem(QCoreApplication::arguments()))) {
        //: On stderr after an unknown option: %1 says what was wrong, %2 is the program's name.
        const QString usage = QCoreApplication::translate("CommandLine", "%1\nUsage: %2 [--help] [--version]\n")
                                  .arg(parser.errorText(), QStringLiteral("tallyroll"));
        std::fputs(qPrintable(usage), stderr);
        return TCommandLine::Misused;
    }
    if (parser.isSet(version)) {
        std::printf("tallyroll %s\n", TALLYROLL_VERSION);
        return TCommandLine::Done;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return TCommandLine::Done;
    }
    if (parser.isSet(helpAll)) {
        std::fputs(qPrintable(parser.helpText() + QtOptionsHelp()), stdout);
        return TCommandLine::Done;
    }
    const QString noDisplay =
        WhyNoDisplay(parser.value(QStringLiteral("platform")), parser.value(QStringLiteral("display")));
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplay));
        return TCommandLine::NoDisplay;
    }
    return TCommandLine::Play;
}
