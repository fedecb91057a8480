// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// The least contrast at which a text reads easily: the accessibility
// guidelines' level AA for text of a usual size.
inline constexpr double ReadableContrast = 4.5;

// How light `colour` looks to the eye, from 0 for black to 1 for white:
// the relative luminance of the sRGB colour, as the accessibility
// guidelines define it.
double RelativeLuminance(const QColor &colour);

// How well one colour stands out on the other, from 1 (the same lightness)
// to 21 (black on white): the lighter's luminance plus 0.05 over the
// darker's plus 0.05. The order of the two does not matter.
double ContrastRatio(const QColor &one, const QColor &other);

// A background and a text colour that read together.
struct TReadablePair {
    QColor Background;
    QColor Text;
};

// `background` with `text` on it where the two contrast at least
// ReadableContrast; otherwise `background` with black or white text,
// whichever contrasts more. One of black and white always does: on any
// colour the better of the two contrasts at least the square root of 21,
// about 4.58, so the background never has to change.
TReadablePair ReadablePair(const QColor &background, const QColor &text);

// A shade of `pair`'s background behind a hovered (1 step) or pressed
// (2 steps) button: moved away from the text colour, so that the text
// reads on it at least as well as on the background; where the background
// is already as far from the text as colours go, moved towards the text
// as far as the text still reads at ReadableContrast.
QColor ShadeBehind(const TReadablePair &pair, int steps);
