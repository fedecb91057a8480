// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "platform/uilanguage.h"
#include "startup.h"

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
    return RunProgram(TStartupWindows::Shipped());
}
