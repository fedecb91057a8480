// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "diceroller.h"
#include "gamestate.h"

// The outcome of a press of Roll Dice: a roll to show, or a refusal.
struct TRollOutcome {
    bool Refused = false; // the player has rolled in this turn already
    TDiceRoll Roll;       // meaningful only when not refused
};

// Rolls once per turn. A refusal changes nothing, the generator included.
// RollDice and FinishTurn throw std::invalid_argument, changing nothing,
// when the state's current player is no player.
TRollOutcome RollDice(TGameState &state, TDiceRoller &dice);

// Ends the current player's turn, with or without a claim, and passes the move
// on. Never refused.
void FinishTurn(TGameState &state);

// Clears the board and gives the move back to Red. Never refused.
void NewGame(TGameState &state);
