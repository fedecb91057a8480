// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"
#include "formreferences.h"
#include "formset.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyroll"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tallyroll.Tallyroll"));
    // The dialogs may stay open; the program ends with the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));

    const TFormSet forms;
    GameForm->show();
    return QApplication::exec();
}
