// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "squarepanel.h"

#include "squareaccessible.h"

#include "access/accessiblewidget.h"

#include "drawing/pixelgrid.h"
#include "drawing/toqt.h"
#include "language/ruletexts.h"

#include <QMouseEvent>
#include <QPainter>

TSquarePanel::TSquarePanel(QWidget *parent) : QWidget(parent)
{
    RegisterAccessible(staticMetaObject, MakeSquareAccessible);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateAccessibleName(FreeSquare);
}

void TSquarePanel::SetSquare(int square)
{
    Number = square;
    UpdateAccessibleName(FreeSquare);
}

void TSquarePanel::SetOwner(TOwnerCode owner)
{
    FieldColour = OwnerColour(owner);
    UpdateAccessibleName(owner);
    update();
}

QColor TSquarePanel::ResolvedColour() const
{
    if (FieldColour.IsButtonFace)
        return palette().color(QPalette::Button);
    return ToQColor(FieldColour.Rgb);
}

void TSquarePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TPixelGrid grid(painter);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    const int w = width(), h = height();
    // Two lowered bevels, one pixel each: shadow on top and left, highlight
    // on bottom and right, the highlight taking the two corners it shares.
    // Together with the field they cover every pixel of the square.
    for (int inset = 0; inset < 2; ++inset) {
        grid.Fill(QRect(inset, inset, w - 2 * inset - 1, 1), shadow);
        grid.Fill(QRect(inset, inset, 1, h - 2 * inset - 1), shadow);
        grid.Fill(QRect(inset, h - inset - 1, w - 2 * inset, 1), highlight);
        grid.Fill(QRect(w - inset - 1, inset, 1, h - 2 * inset), highlight);
    }
    grid.Fill(rect().adjusted(2, 2, -2, -2), ResolvedColour());
}

void TSquarePanel::mousePressEvent(QMouseEvent *event)
{
    Pressed = event->button() == Qt::LeftButton;
}

void TSquarePanel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = Pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    Pressed = false;
    if (click)
        emit clicked(Number);
}

void TSquarePanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click does nothing.
    Pressed = false;
    event->accept();
}

void TSquarePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void TSquarePanel::UpdateAccessibleName(TOwnerCode owner)
{
    //: Screen-reader name of a free square; %1 is its number.
    const QString name = owner == FreeSquare
                             ? tr("Square %1, free").arg(Number)
                             //: Screen-reader name of an owned square: %1 its number, %2 the
                             //: owner's name ("Red").
                             : tr("Square %1, %2").arg(Number).arg(PlayerName(PlayerOfOwnerCode(owner)));
    // Each new name is news to a screen reader; New Game, which frees every
    // square, would otherwise flood it with names that did not change.
    if (name == accessibleName())
        return;
    setAccessibleName(name);
    // The owner in words, for whoever cannot tell the colours apart.
    setToolTip(name);
}
