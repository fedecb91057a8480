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
class QPushButton;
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

// Widens `widget` from its layout geometry `stored` to `needed` pixels,
// spreading evenly to both sides so that it stays centred where the layout
// put it, within the span from `roomLeft` to `roomRight` that the layout
// leaves it between its neighbours.
void WidenCentred(QWidget *widget, const QRect &stored, int needed, int roomLeft, int roomRight);

// Widens a push button, as WidenCentred, until its caption and glyph show
// inside its frame.
void WidenToText(QPushButton *button, const QRect &stored, int roomLeft, int roomRight);

// A dialog's two buttons side by side, `left` and `right`, in a dialog
// `width` wide: each may widen into half of the gap between them and up to
// a small margin from the dialog's edge.
void WidenSideBySide(QPushButton *left, QPushButton *right, int width);
