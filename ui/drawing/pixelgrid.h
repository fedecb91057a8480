// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QTransform>

class QColor;
class QPainter;

// Fills a widget's logical pixels on whole device pixels. At a scale of 1.5
// or 2 a one-pixel line drawn on whole logical coordinates falls between
// device pixels and leaves seams; here each logical edge goes to the nearest
// device pixel edge, counted from the window's origin, so that
// neighbouring rectangles tile without gap or overlap and each is a solid
// band. At a scale of 1 a logical pixel is a device pixel, as always.
class TPixelGrid {
public:
    // Switches `painter`, made on a widget, to device pixels for the grid's life.
    explicit TPixelGrid(QPainter &painter);
    ~TPixelGrid();
    TPixelGrid(const TPixelGrid &) = delete;
    TPixelGrid &operator=(const TPixelGrid &) = delete;

    // Fills the logical pixels of `logical` (its right and bottom included).
    void Fill(const QRect &logical, const QColor &colour);
    // Draws the outline of `logical`, one logical pixel wide.
    void Outline(const QRect &logical, const QColor &colour);

private:
    QPainter &Painter;
    QTransform ToDevice;
};
