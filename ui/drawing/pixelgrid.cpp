// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "pixelgrid.h"

#include <QPainter>

TPixelGrid::TPixelGrid(QPainter &painter) : Painter(painter), ToDevice(painter.deviceTransform())
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setWorldTransform(ToDevice.inverted());
}

TPixelGrid::~TPixelGrid()
{
    Painter.restore();
}

void TPixelGrid::Fill(const QRect &logical, const QColor &colour)
{
    // Edges round to the nearest device pixel, halves upwards, as Qt rounds
    // a widget's own edges: a square's bands then end where the square does.
    const QPoint from = ToDevice.map(QPointF(logical.left(), logical.top())).toPoint();
    const QPoint to = ToDevice.map(QPointF(logical.right() + 1, logical.bottom() + 1)).toPoint();
    const int left = from.x(), top = from.y(), right = to.x(), bottom = to.y();
    if (right > left && bottom > top)
        Painter.fillRect(QRect(left, top, right - left, bottom - top), colour);
}

void TPixelGrid::Outline(const QRect &logical, const QColor &colour)
{
    Fill(QRect(logical.left(), logical.top(), logical.width(), 1), colour);
    Fill(QRect(logical.left(), logical.bottom(), logical.width(), 1), colour);
    Fill(QRect(logical.left(), logical.top(), 1, logical.height()), colour);
    Fill(QRect(logical.right(), logical.top(), 1, logical.height()), colour);
}
