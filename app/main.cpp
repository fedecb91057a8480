// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"
#include "access/accessiblewidget.h"
#include "buscheck.h"
#include "commandline.h"
#include "formreferences.h"
#include "language/uilanguage.h"
#include "platformchoice.h"
#include "startup.h"
#include "stopsignals.h"
#include "warmup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    CatchStopSignals();
    BoundUiLanguageList();
    ChoosePlatform(argc, argv);
    // --help and --version, and a clear word on a bad option or a missing
    // display, before anything needs the display.
    switch (ReadCommandLine(argc, argv)) {
    case TCommandLine::Done:
        return 0;
    case TCommandLine::Misused:
        return 2;
    case TCommandLine::NoDisplay:
        // A stop asked for while the display was being waited for is granted.
        return StopRequested() ? 0 : 1;
    case TCommandLine::Play:
        break;
    }
    SkipSilentSessionBus();
    QApplication app(argc, argv);
    WarmUpForFirstWindow();
    QApplication::setApplicationName(QStringLiteral("Tallyroll"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tallyroll.Tallyroll"));
    // The dialogs and the splash may stay open; the program ends with the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallUiLanguage();
    // A logout, Ctrl+C or a closed terminal ends the game as Exit does.
    StopOnSignals([] {
        if (GameForm)
            GameForm->ExitMenuItemClick();
        else
            QCoreApplication::quit();
    });
    // Before the first widget, so that a screen reader meets no accessible
    // object made without ours; a few function pointers, no work.
    InstallAccessibleWidgets();
    const int code = RunProgram(TStartupWindows::Shipped());
    // The windows are gone; what Qt does from here on must not keep the
    // process alive.
    EndWithin(code);
    return code;
}
