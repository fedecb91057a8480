// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <QString>

#include <array>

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

// The state again, one sentence a line: the dice showing (left, middle,
// right), whose turn it is and whether they have rolled, the squares each
// colour holds, and how many are free.
QString StateReport(const TGameState &state, const std::array<int, 3> &dice);
