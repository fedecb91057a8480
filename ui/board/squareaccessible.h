// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// What a screen reader learns of a square: a button named as the square
// ("Square 7, Red"), focused while the board's cursor is on it, with one
// action, "Claim", that claims it as a click would; and of a die: a picture
// named with its value. Installs the program's other accessible widgets too.
void InstallSquareAccessibility();
