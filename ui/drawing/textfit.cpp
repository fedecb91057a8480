// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "textfit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QtMath>

namespace {

// The text as the control shows it: "&&" is one ampersand, a single "&"
// marks the accelerator letter and takes no room.
QString ShownText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace

int TextWidth(const QWidget *widget, const QString &text)
{
    int widest = 0;
    for (const QString &line : ShownText(text).split(QLatin1Char('\n')))
        widest = qMax(widest, qCeil(QFontMetricsF(widget->font()).horizontalAdvance(line)) + 1);
    return widest;
}

void WidenToText(QLabel *label, const QRect &stored, bool keepRight)
{
    const int width = qMax(stored.width(), TextWidth(label, label->text()));
    const int left = keepRight ? stored.right() + 1 - width : stored.left();
    label->setGeometry(left, stored.top(), width, stored.height());
}

void WrapToText(QLabel *label, const QRect &stored, int widest, int minimumHeight)
{
    int width = stored.width();
    int height = label->heightForWidth(width);
    if (height > stored.height() && widest > width) {
        width = widest;
        height = label->heightForWidth(width);
    }
    label->setGeometry(stored.left(), stored.top(), width, qMax(minimumHeight, height));
}

void WidenToText(QPushButton *button, const QRect &stored, int roomLeft, int roomRight)
{
    // The caption and its glyph inside the button's frame of two pixels a
    // side; the stored sizes hold the English captions exactly so.
    constexpr int Frame = 2;
    constexpr int GlyphGap = 4; // between the glyph and the caption
    const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + GlyphGap;
    const int caption = TextWidth(button, button->text()) - 1; // no overhang pixel: the frame leaves air
    WidenCentred(button, stored, caption + glyph + 2 * Frame, roomLeft, roomRight);
}

void WidenCentred(QWidget *widget, const QRect &stored, int needed, int roomLeft, int roomRight)
{
    const int width = qMin(qMax(stored.width(), needed), roomRight - roomLeft + 1);
    const int left = qBound(roomLeft, stored.center().x() + 1 - width / 2, roomRight + 1 - width);
    widget->setGeometry(width == stored.width() ? stored.left() : left, stored.top(), width, stored.height());
}

void WidenSideBySide(QPushButton *left, QPushButton *right, int width)
{
    constexpr int Margin = 8;
    const QRect leftStored = left->geometry();
    const QRect rightStored = right->geometry();
    const int middle = (leftStored.right() + rightStored.left()) / 2;
    WidenToText(left, leftStored, Margin, middle - 1);
    WidenToText(right, rightStored, middle + 1, width - 1 - Margin);
}
