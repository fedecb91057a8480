// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "player.h"

#include <array>
#include <cassert>

namespace {

// Red, Green, Blue, Yellow. Green is the half-intensity green; the others
// are at full intensity.
constexpr std::array<TRgb, PlayerCount> Colours{{
    {255, 0, 0},
    {0, 128, 0},
    {0, 0, 255},
    {255, 255, 0},
}};

} // namespace

TRgb PlayerColour(TPlayer p)
{
    return Colours.at(static_cast<std::size_t>(PlayerIndex(p)));
}

TSquareColour OwnerColour(TOwnerCode code)
{
    assert(code <= PlayerCount);
    if (code == FreeSquare)
        return TSquareColour::ButtonFace();
    return TSquareColour::Of(PlayerColour(PlayerOfOwnerCode(code)));
}

TPlayer NextPlayer(TPlayer p)
{
    return static_cast<TPlayer>((PlayerIndex(p) + 1) % PlayerCount);
}

TPlayer PreviousPlayer(TPlayer p)
{
    return static_cast<TPlayer>((PlayerIndex(p) + 3) % PlayerCount);
}
