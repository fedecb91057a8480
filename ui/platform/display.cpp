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
    // Waits at most one second for the window to be exposed, handling events other than user input
    // every 200 microseconds; it then repaints even if the wait ran out, and skips the wait if the
    // window has no native handle.
    const QDeadlineTimer deadline(1000);
    while (window->windowHandle() && !window->windowHandle()->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::usleep(200);
    }
    window->repaint();
}
