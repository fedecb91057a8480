// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// Where the rules' values meet Qt: each conversion is written here once.

#include "player.h"

#include <QColor>
#include <QLabel>

inline QColor ToQColor(TRgb rgb)
{
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

// Draws a label's text in `colour`. On the button-face background a label
// paints its text in the palette's button-text role, elsewhere in the
// window-text role: both get the colour.
inline void SetTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    label->setPalette(palette);
}
