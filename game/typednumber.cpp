// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "typednumber.h"

#include "gamestate.h"

#include <cctype>

int ReadTypedSquareNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return 0;

    // Digits are read with their full value, saturating just past the last
    // square so that no long number can wrap round onto a square.
    int value = 0;
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isdigit(c))
            return 0;
        if (value <= SquareCount)
            value = value * 10 + (c - '0');
    }
    if (value == 0)
        return 0;
    if (negative || value > SquareCount)
        return NotASquare;
    return value;
}
