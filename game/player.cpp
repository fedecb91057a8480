// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "player.h"

#include <array>
#include <cassert>

namespace {

struct TPlayerFacts {
    const char *Name;
    const char *NameInSentence;
    TRgb Colour;
};

// Green is the half-intensity green; the others are at full intensity.
constexpr std::array<TPlayerFacts, PlayerCount> Players{{
    {"Red", "red", {255, 0, 0}},
    {"Green", "green", {0, 128, 0}},
    {"Blue", "blue", {0, 0, 255}},
    {"Yellow", "yellow", {255, 255, 0}},
}};

const TPlayerFacts &FactsOf(TPlayer p)
{
    return Players.at(static_cast<std::size_t>(PlayerIndex(p)));
}

} // namespace

std::string PlayerName(TPlayer p)
{
    return FactsOf(p).Name;
}

std::string PlayerNameInSentence(TPlayer p)
{
    return FactsOf(p).NameInSentence;
}

std::optional<TPlayer> PlayerNamed(std::string_view name)
{
    for (int i = 0; i < PlayerCount; ++i) {
        if (name == Players[static_cast<std::size_t>(i)].Name)
            return static_cast<TPlayer>(i);
    }
    return std::nullopt;
}

TRgb PlayerColour(TPlayer p)
{
    return FactsOf(p).Colour;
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
