// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "activation.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

void GiveKeyboardTo(QWidget *window)
{
    window->activateWindow();
    // Qt is told directly only when it names another window active while the desktop already
    // focuses this one's.
    if (QApplication::activeWindow() != window && QGuiApplication::focusWindow() == window->windowHandle())
        QApplication::setActiveWindow(window);
}
