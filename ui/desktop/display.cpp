// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "display.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

void PaintAtOnce(QWidget *window)
{
    const auto exposed = [window] { return window->windowHandle() && window->windowHandle()->isExposed(); };
    if (exposed()) {
        // Qt paints a window as soon as the display exposes it (a splash
        // window even before show() returns): all that can be left is a
        // change since, waiting as an update request.
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
        return;
    }
    const QDeadlineTimer deadline(1000);
    while (window->windowHandle() && !exposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::usleep(200);
    }
    window->repaint();
}
