// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// What a typed square number reads as: 1..36 for a square, 0 for text that
// is no number (the empty text included) or is zero, and NotASquare for any
// other number, however large. Leading blanks and a sign are allowed.
inline constexpr int NotASquare = -1;

int ReadTypedSquareNumber(std::string_view text);
