// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <string>

inline const std::string RollFirstMessage = "Press the 'Roll Dice' button first.";

enum class TClaimResult { Claimed, NotRolled, Taken };

struct TClaimOutcome {
    TClaimResult Result = TClaimResult::Claimed;
    std::string Message; // empty when claimed
};

// "Already taken by red." and so on, for an owned square.
std::string AlreadyTakenMessage(TOwnerCode owner);

// The current player claims square `square` (1..36). A claim ends the turn at
// once; a refusal changes nothing. The rules never compare the square with the
// dice: the players judge that, and settle disputes with a challenge.
TClaimOutcome ClaimSquare(TGameState &state, int square);
