// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// The one way a control grows to show its whole text. The stored layouts
// were made for one font and one language; another font, another scale or
// another language may need a few pixels more. A control keeps the place
// its layout gives it and grows only where the layout leaves room: a label
// along its line, away from the edge it keeps, a word-wrapped label
// downwards, first widening where it may. It never shrinks below its
// layout size.

#include <QRect>

class QLabel;
class QWidget;
class QString;

// The width in pixels that `text` takes in `widget`'s font, accelerator
// marks left out, with a pixel to spare for the last letter's overhang.
int TextWidth(const QWidget *widget, const QString &text);

// Widens a one-line label from its layout geometry `stored` until its text
// shows whole, keeping the left edge, or the right edge when `keepRight`.
void WidenToText(QLabel *label, const QRect &stored, bool keepRight = false);

// A word-wrapped label: the layout width while its text fits the layout
// height, otherwise `widest`; its height then follows its text, and is
// never less than `minimumHeight`.
void WrapToText(QLabel *label, const QRect &stored, int widest, int minimumHeight = 0);
