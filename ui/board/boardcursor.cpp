// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "boardcursor.h"

#include "drawing/pixelgrid.h"

#include <QPainter>

TBoardCursor::TBoardCursor(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TBoardCursor::Frame(const QWidget *square)
{
    // Grows the square's rectangle by Reach on every side, so a 40×40 square at (10,10) gives a
    // 46×46 cursor at (7,7); the rings at insets 0 and 1 then leave one pixel clear.
    setGeometry(square->geometry().adjusted(-Reach, -Reach, Reach, Reach));
    // Puts the cursor above its sibling squares, so they do not paint over it.
    raise();
    show();
    update();
}

void TBoardCursor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TPixelGrid grid(painter);
    const QColor ink = palette().color(QPalette::WindowText);
    // Each ring is inset one pixel further, so Width rings make a solid frame Width pixels wide.
    for (int ring = 0; ring < Width; ++ring)
        grid.Outline(rect().adjusted(ring, ring, -ring, -ring), ink);
}
