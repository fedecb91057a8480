// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "dieimage.h"

#include "access/accessiblewidget.h"

#include <QPainter>

TDieImage::TDieImage(QWidget *parent) : QWidget(parent)
{
    // A die is a picture, named with the value it shows.
    RegisterAccessibleRole(staticMetaObject, QAccessible::Graphic);
    setFocusPolicy(Qt::NoFocus);
}

void TDieImage::ShowFace(const QImage &face, int value)
{
    if (face.isNull())
        return;
    if (Picture.isNull()) {
        // Made when the die is first drawn on, at the size the layout gave it.
        Picture = QImage(size(), QImage::Format_RGB32);
        Picture.fill(Qt::white);
    }
    QPainter painter(&Picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), face);
    painter.end();
    FaceValue = value;
    setAccessibleName(NameShowing(value));
    update();
}

void TDieImage::SetRole(const QString &role)
{
    Role = role;
    setAccessibleName(FaceValue ? NameShowing(FaceValue) : Role);
}

QString TDieImage::NameShowing(int value) const
{
    //: Screen-reader name of a die: %1 is which die ("Left die"), %2 the value it shows.
    return tr("%1, %2").arg(Role).arg(value);
}

void TDieImage::paintEvent(QPaintEvent *)
{
    if (Picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(Picture.rect(), Picture);
}
