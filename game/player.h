// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The four players, in turn order. The value order is the turn order.
enum class TPlayer : std::uint8_t { Red = 0, Green = 1, Blue = 2, Yellow = 3 };

inline constexpr int PlayerCount = 4;

// Who owns a square: 0 free, 1..4 the owner's TPlayer value + 1.
using TOwnerCode = std::uint8_t;

inline constexpr TOwnerCode FreeSquare = 0;

struct TRgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    friend bool operator==(const TRgb &, const TRgb &) = default;
};

// A square's colour. The rules only name the desktop's button-face colour for a
// free square; the window resolves it from the running style, so that a change
// of colour scheme recolours free squares without the rules knowing.
struct TSquareColour {
    bool IsButtonFace = true;
    TRgb Rgb{};

    static constexpr TSquareColour ButtonFace() { return {}; }
    static constexpr TSquareColour Of(TRgb rgb) { return {false, rgb}; }

    friend bool operator==(const TSquareColour &, const TSquareColour &) = default;
};

TRgb PlayerColour(TPlayer p);
// Button face for 0, the owner's PlayerColour for 1..4.
TSquareColour OwnerColour(TOwnerCode code);

TPlayer NextPlayer(TPlayer p);
TPlayer PreviousPlayer(TPlayer p);

// True for the four players; a TPlayer made from any other byte is none.
constexpr bool IsPlayer(TPlayer p)
{
    return static_cast<int>(p) < PlayerCount;
}

constexpr TOwnerCode OwnerCodeOf(TPlayer p)
{
    return static_cast<TOwnerCode>(static_cast<int>(p) + 1);
}
// The player of owner code 1..4.
constexpr TPlayer PlayerOfOwnerCode(TOwnerCode code)
{
    return static_cast<TPlayer>(code - 1);
}
constexpr int PlayerIndex(TPlayer p)
{
    return static_cast<int>(p);
}
