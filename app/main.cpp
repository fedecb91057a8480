// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "platform/uilanguage.h"
#include "Game.h"
#include "formreferences.h"
#include "startup.h"
#include "stopsignals.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyroll"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tallyroll.Tallyroll"));
    // The dialogs and the splash may stay open; the program ends with the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    InstallUiLanguage();
    // A logout, Ctrl+C or a closed terminal ends the game as Exit does.
    StopOnSignals([] {
        if (GameForm)
            GameForm->ExitMenuItemClick();
        else
            QCoreApplication::quit();
    });
    return RunProgram(TStartupWindows::Shipped());
}
