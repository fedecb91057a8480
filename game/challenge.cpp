// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "challenge.h"

#include <stdexcept>

bool CanChallenge(const TGameState &state)
{
    // A claim may be challenged only before the current player rolls or picks, and only when the
    // last choice names a square.
    return !state.Rolled && !state.Picked && IsSquareNumber(state.LastChoice);
}

TNamedClaim LastClaim(const TGameState &state)
{
    return {state.LastChoice, state.LastChooser};
}

bool IsStillLastClaim(const TGameState &state, const TNamedClaim &claim)
{
    // The square check keeps a stored 0, meaning no claim, from ever matching.
    return IsSquareNumber(claim.Square) && LastClaim(state) == claim;
}

std::array<TPlayer, 3> ChallengeCandidates(const TGameState &state)
{
    if (!IsPlayer(state.LastChooser))
        throw std::invalid_argument("the last chooser is no player");
    std::array<TPlayer, 3> candidates{};
    std::size_t next = 0;
    // Players are visited in order and the last chooser is skipped.
    for (int i = 0; i < PlayerCount; ++i) {
        const auto p = static_cast<TPlayer>(i);
        if (p != state.LastChooser)
            candidates.at(next++) = p;
    }
    return candidates;
}

bool ChallengeSucceeded(TGameState &state, TPlayer challenger)
{
    if (!IsPlayer(challenger) || !IsSquareNumber(state.LastChoice))
        return false;
    // Overwrites whatever owner the square has now.
    state.Owners[state.LastChoice] = OwnerCodeOf(challenger);
    return true;
}

bool ChallengeFailed(const TGameState &state, TPlayer challenger)
{
    // Through SquaresOwnedBy, a value that is no player gives an empty list and so false.
    return !SquaresOwnedBy(state, challenger).empty();
}

std::vector<int> SquaresOwnedBy(const TGameState &state, TPlayer player)
{
    std::vector<int> squares;
    if (!IsPlayer(player))
        return squares;
    // Scanning 1..SquareCount in order makes the result ascend.
    for (int n = 1; n <= SquareCount; ++n) {
        if (state.Owners[n] == OwnerCodeOf(player))
            squares.push_back(n);
    }
    return squares;
}

bool TakeSquare(TGameState &state, TPlayer taker, TPlayer challenger, int square)
{
    // Ownership is checked now, so a square the challenger no longer holds is refused.
    if (!IsPlayer(taker) || !IsPlayer(challenger) || !IsSquareNumber(square)
        || state.Owners[square] != OwnerCodeOf(challenger))
        return false;
    state.Owners[square] = OwnerCodeOf(taker);
    return true;
}
