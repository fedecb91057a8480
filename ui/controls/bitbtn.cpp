// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "bitbtn.h"

#include "accessiblebutton.h"
#include "mnemonic.h"

#include "access/accessiblewidget.h"
#include "drawing/drawnicon.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The glyphs are drawn, not stored, on an 18 x 18 grid scaled to whatever
// size the button asks for.
constexpr int GlyphGrid = 18;

void DrawGlyph(QPainter &painter, const QRectF &target, TBitBtn::Kind kind)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / GlyphGrid, target.height() / GlyphGrid);
    if (kind == TBitBtn::OK) {
        painter.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(3, 9);
        tick.lineTo(7, 14);
        tick.lineTo(15, 4);
        painter.drawPath(tick);
    } else {
        painter.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(4, 4, 14, 14);
        painter.drawLine(14, 4, 4, 14);
    }
    painter.restore();
}

QIcon Glyph(TBitBtn::Kind kind)
{
    return DrawnIcon([kind](QPainter &painter, const QRectF &target) { DrawGlyph(painter, target, kind); });
}

} // namespace

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent)
{
    RegisterAccessible(staticMetaObject, MakeAccessibleButton);
    // The kind, and with it the default button, is set from the layout: a
    // button made default here would take the default from one made before.
    setIcon(Glyph(ButtonKind));
    setIconSize(QSize(GlyphGrid, GlyphGrid));
}

void TBitBtn::setKind(Kind kind)
{
    ButtonKind = kind;
    setIcon(Glyph(kind));
    setDefault(kind == OK);
}

bool TBitBtn::event(QEvent *event)
{
    return ClickOnMnemonic(this, event) || QPushButton::event(event);
}
