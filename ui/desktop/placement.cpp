// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "placement.h"

#include "wayland.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QVariant>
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

// Where the window goes on first show: centred on its screen, or beside the
// window in `Beside` (with the narrowest width allowed in `MinimumWidth`).
const char *const BesideProperty = "tallyrollBeside";
const char *const MinimumWidthProperty = "tallyrollMinimumWidth";

void PlaceCentred(QWidget *window, const QMargins &frame)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize client = window->size();
    const QSize whole = client.grownBy(frame);
    const auto *other = qvariant_cast<QWidget *>(window->property(BesideProperty));
    if (other && other->isVisible()) {
        const QRect place =
            FrameBeside(area, other->frameGeometry(), whole, window->property(MinimumWidthProperty).toInt());
        if (!place.isEmpty()) {
            window->setGeometry(place.marginsRemoved(frame));
            return;
        }
    }
    const QPoint corner = CentredFramePosition(area, whole);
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

QSize FittedClientSize(const QRect &area, const QSize &preferred, const QMargins &frame)
{
    const QSize room = area.size().shrunkBy(frame);
    return preferred.boundedTo(room.expandedTo(QSize(1, 1)));
}

QRect FrameBeside(const QRect &area, const QRect &beside, const QSize &whole, int minimumWidth)
{
    const int rightRoom = area.right() - beside.right();
    const int leftRoom = beside.left() - area.left();
    const int top = qBound(area.top(), beside.top(), qMax(area.top(), area.bottom() + 1 - whole.height()));
    const int needed = qMin(whole.width(), qMax(minimumWidth, 1));
    if (rightRoom >= needed)
        return QRect(beside.right() + 1, top, qMin(whole.width(), rightRoom), whole.height());
    if (leftRoom >= needed) {
        const int width = qMin(whole.width(), leftRoom);
        return QRect(beside.left() - width, top, width, whole.height());
    }
    return {};
}

void PlaceBesideOnFirstShow(QWidget *window, const QWidget *other, int minimumWidth)
{
    if (window->property(CentredProperty).toBool())
        return;
    if (const QScreen *screen = window->screen()) {
        QMargins frame = KnownFrame(window);
        // A Wayland compositor that draws the frames does not say how
        // large they are: room is kept for a title bar of two lines.
        if (OnWayland() && frame.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint))
            frame.setTop(2 * window->fontMetrics().height());
        window->resize(FittedClientSize(screen->availableGeometry(), window->size(), frame));
    }
    // On Wayland and on a tiling desktop, the desktop places the windows.
    if (OnWayland() || DesktopTiles()) {
        // Where the compositor centres it over `other` (or over the screen,
        // with `other` in the middle), a band of `other` stays in sight
        // above and below it, for a click that brings `other` back.
        if (other && other->isVisible()) {
            const int band = 2 * other->fontMetrics().height();
            window->resize(window->width(), qMax(band, qMin(window->height(), other->height() - 2 * band)));
        }
        window->setProperty(CentredProperty, true);
        return;
    }
    window->setProperty(BesideProperty, QVariant::fromValue(const_cast<QWidget *>(other)));
    window->setProperty(MinimumWidthProperty, minimumWidth);
    CentreOnFirstShow(window);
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
