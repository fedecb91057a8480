// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "claiming.h"

#include "turncycle.h"

TClaimOutcome ClaimSquare(TGameState &state, int square)
{
    // The roll check comes first, also for an owned square.
    if (!state.Rolled)
        return {TClaimResult::NotRolled};

    const TOwnerCode owner = state.Owners[square];
    if (owner != FreeSquare)
        return {TClaimResult::Taken, owner};

    const TPlayer claimant = state.CurrentPlayer;
    state.Owners[square] = OwnerCodeOf(claimant);
    state.Picked = true;
    state.LastChoice = static_cast<std::int16_t>(square);
    state.LastChooser = claimant;
    FinishTurn(state);
    return {TClaimResult::Claimed};
}
