// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <array>
#include <vector>

// The last claim may be challenged until the current player rolls. False
// also when the last turn ended without a claim.
bool CanChallenge(const TGameState &state);

// A claim as a challenge names it: the square and who claimed it.
struct TNamedClaim {
    int Square = 0;
    TPlayer Claimer = TPlayer::Red;

    friend bool operator==(const TNamedClaim &, const TNamedClaim &) = default;
};

// The last claim as it stands now; Square is 0 when the last turn made none.
TNamedClaim LastClaim(const TGameState &state);

// True while `claim` is still the last claim. A challenge settles only the
// claim it named: a claim made while it was being settled is another one.
bool IsStillLastClaim(const TGameState &state, const TNamedClaim &claim);

// Every operation below refuses a player value that names no player (4 or
// more): through its result, or as ChallengeCandidates says.

// The three players other than LastChooser, in player order. Throws
// std::invalid_argument when LastChooser is no player.
std::array<TPlayer, 3> ChallengeCandidates(const TGameState &state);

// The players reported a successful challenge: the disputed square, read now,
// goes to the challenger. False, and no change, when there is no last claim
// or the challenger is no player.
bool ChallengeSucceeded(TGameState &state, TPlayer challenger);

// The players reported a failed challenge: true when the challenger owns a
// square that the challenged player may take. Changes nothing.
bool ChallengeFailed(const TGameState &state, TPlayer challenger);

// Square numbers owned by `player`, ascending; none for a value that is no player.
std::vector<int> SquaresOwnedBy(const TGameState &state, TPlayer player);

// The taker takes square `square` from the challenger. Valid only for a square
// the challenger owns at this moment; anything else changes nothing.
bool TakeSquare(TGameState &state, TPlayer taker, TPlayer challenger, int square);
