// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "placement.h"

#include "wayland.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

const char *const CentredProperty = "tallyrollCentred";

// The frame round `window` as far as it is known: its own once the desktop
// has framed it, before that the frame of another framed window of the
// program, as desktops frame their windows alike.
QMargins KnownFrame(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QMargins own = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (!own.isNull())
        return own;
    for (const QWindow *other : QGuiApplication::topLevelWindows()) {
        if (other != window->windowHandle() && other->isExposed() && !other->frameMargins().isNull())
            return other->frameMargins();
    }
    return {};
}

void PlaceCentred(QWidget *window, const QMargins &frame)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QSize client = window->size();
    const QSize whole = client.grownBy(frame);
    const QPoint corner = CentredFramePosition(screen->availableGeometry(), whole);
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), client));
}

// Places the window again once it is first exposed, if the frame it got is
// not the one it was placed with.
class TFrameCheck : public QObject {
public:
    TFrameCheck(QWidget *window, const QMargins &assumed) : QObject(window), Window(window), Assumed(assumed)
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && Window->windowHandle()->isExposed()) {
            const QMargins actual = Window->windowHandle()->frameMargins();
            if (actual != Assumed)
                PlaceCentred(Window, actual);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *Window;
    QMargins Assumed;
};

} // namespace

QPoint CentredFramePosition(const QRect &area, const QSize &frame)
{
    const int left = qMax(0, (area.width() - frame.width()) / 2);
    const int top = qMax(0, (area.height() - frame.height()) / 2);
    return area.topLeft() + QPoint(left, top);
}

void CentreOnFirstShow(QWidget *window)
{
    if (window->property(CentredProperty).toBool())
        return;
    window->setProperty(CentredProperty, true);
    const QMargins frame = KnownFrame(window);
    PlaceCentred(window, frame);
    if (window->windowHandle() && !window->windowHandle()->isExposed())
        new TFrameCheck(window, frame);
}

void ShowInFront(QWidget *window)
{
    if (OnWayland() && window->isVisible()) {
        MapAgain(window);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}
