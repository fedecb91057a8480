// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

enum class TClaimResult { Claimed, NotRolled, Taken };

struct TClaimOutcome {
    TClaimResult Result = TClaimResult::Claimed;
    TOwnerCode Owner = FreeSquare; // who holds the square when it was Taken
};

// The current player claims square `square` (1..36). A claim ends the turn at
// once; a refusal changes nothing. The rules never compare the square with the
// dice: the players judge that, and settle disputes with a challenge.
// Once rolled, a number that names no square throws std::out_of_range and
// changes nothing.
TClaimOutcome ClaimSquare(TGameState &state, int square);
