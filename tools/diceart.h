// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The die-face pictures and the program icon, drawn pixel by pixel so that
// they come out the same on every machine. The pictures under res/ are what
// these functions produce; tools/drawdice writes them again.

// Face `top` (1..6): a 66 x 66 picture in black, light grey and white of a
// die seen from above, with `top` pips on its top face.
QImage DrawDieFace(int top);

// The program icon, `size` pixels square, drawn at that size: the picture
// shipped in the program is the 32 x 32 one, the others go to the desktop.
QImage DrawIcon(int size = 32);

// The sizes of the icon the desktop gets.
inline constexpr int DesktopIconSizes[] = {16, 32, 48, 64, 128, 256};
