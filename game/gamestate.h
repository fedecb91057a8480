// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "player.h"

#include <array>
#include <cstdint>
#include <stdexcept>

inline constexpr int SquareCount = 36;

// A square number names a square, 1..36; 0 stands for no square.
constexpr bool IsSquareNumber(int n)
{
    return n >= 1 && n <= SquareCount;
}

// The owners of squares 1..36, indexed by square number.
class TSquareOwners {
public:
    // Throws std::out_of_range for a number that names no square.
    TOwnerCode &operator[](int square) { return Codes[IndexOf(square)]; }
    TOwnerCode operator[](int square) const { return Codes[IndexOf(square)]; }

    friend bool operator==(const TSquareOwners &, const TSquareOwners &) = default;

private:
    // Checked before any arithmetic, so that no number, however far out,
    // overflows on its way to the check.
    static std::size_t IndexOf(int square)
    {
        if (!IsSquareNumber(square))
            throw std::out_of_range("no square has that number");
        return static_cast<std::size_t>(square - 1);
    }
    std::array<TOwnerCode, SquareCount> Codes{};
};

// Which prompt a player sees beside their name; the window words it.
enum class TPrompt : std::uint8_t {
    None,                  // not this player's turn
    RollDice,              // the first turn of a game, before the roll
    PickOrFinish,          // rolled: claim a square or finish
    RollFinishOrChallenge, // a later turn, before the roll
};

// The one record of a game in progress: a plain value, so that a caller can
// copy it before an operation and compare afterwards. A default-constructed
// state is the game as the main window sets it up: Red to move, nothing
// rolled or claimed, no last claim, every square free.
struct TGameState {
    bool Rolled = false;
    // True only inside ClaimSquare, between recording a claim and the
    // FinishTurn that the claim triggers; it tells FinishTurn the turn made one.
    bool Picked = false;
    TSquareOwners Owners{};
    TPlayer CurrentPlayer = TPlayer::Red;
    // The square claimed in the turn that ended last, 0 for none.
    std::int16_t LastChoice = 0;
    // Whose turn ended last; Red while no turn has ended.
    TPlayer LastChooser = TPlayer::Red;
    std::array<TPrompt, PlayerCount> Prompts{TPrompt::RollDice, TPrompt::None, TPrompt::None, TPrompt::None};

    TPrompt PromptOf(TPlayer p) const { return Prompts.at(static_cast<std::size_t>(PlayerIndex(p))); }
    TPrompt &PromptOf(TPlayer p) { return Prompts.at(static_cast<std::size_t>(PlayerIndex(p))); }

    friend bool operator==(const TGameState &, const TGameState &) = default;
};
