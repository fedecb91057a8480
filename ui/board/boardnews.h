// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <QString>

#include <array>
#include <optional>

// What the board tells a player who cannot see it: one sentence for each
// thing a sighted player sees change, and the whole state on request.

// After a roll: the left, middle and right die's values.
QString RolledNews(int left, int middle, int right);
// Whose turn it is now.
QString TurnNews(TPlayer current);
// A claim recorded on the board.
QString ClaimedNews(TPlayer claimer, int square);
// A square that changed hands when a challenge was settled.
QString ChangedHandsNews(int square, TPlayer owner);
// New Game cleared the board.
QString NewGameNews();

// A failed challenge left the claim as it was.
QString ClaimStandsNews();
// The last claim, and whether it may still be challenged.
QString LastClaimNews(const TGameState &state);

// The state again, one sentence a line: the dice showing (left, middle,
// right; none before the first roll), whose turn it is and whether they have
// rolled, the last claim, the squares each colour holds, and how many are
// free.
QString StateReport(const TGameState &state, const std::optional<std::array<int, 3>> &dice);

// What a key that does nothing on the board says instead of silence.
// An arrow that points off the board.
QString EdgeOfBoardNews();
// A digit that names no square (a lone 0).
QString NoSuchSquareNews(int number);
// Enter, Space or Tab with no square chosen.
QString HowToChooseNews();
