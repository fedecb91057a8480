// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "drawnicon.h"

#include <QIconEngine>
#include <QPainter>

namespace {

class TDrawnIconEngine : public QIconEngine {
public:
    explicit TDrawnIconEngine(TIconDrawing drawing) : Drawing(std::move(drawing)) {}

    // The whole target rectangle goes to the drawing, which scales its picture to it.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override { Drawing(*painter, rect); }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // Cleared first so that whatever the drawing leaves unpainted stays transparent.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // Each clone holds its own copy of the drawing function.
    QIconEngine *clone() const override { return new TDrawnIconEngine(Drawing); }

private:
    TIconDrawing Drawing;
};

} // namespace

QIcon DrawnIcon(TIconDrawing drawing)
{
    // The icon takes ownership of the engine.
    return QIcon(new TDrawnIconEngine(std::move(drawing)));
}
