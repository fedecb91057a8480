// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
// Small helpers the rules tests share to set up a game.
#pragma once

#include "turncycle.h"

#include <QString>

// A prompt as the English window words it, so that the tables read as the
// players see them.
inline QString PromptWords(TPrompt prompt)
{
    switch (prompt) {
    case TPrompt::None:
        break;
    case TPrompt::RollDice:
        return QStringLiteral("Roll Dice");
    case TPrompt::PickOrFinish:
        return QStringLiteral("Pick Panel or Finished");
    case TPrompt::RollFinishOrChallenge:
        return QStringLiteral("Roll Dice, Finished, or Challenge");
    }
    return {};
}

// Dice on a fixed clock: 12:00:00.00 rolls 2, 5, 1.
inline TDiceRoller FixedDice()
{
    TDiceRoller dice;
    dice.Clock = [] { return TClockReading{12, 0, 0, 0}; };
    return dice;
}

// A game in which `player` is to move, has not rolled, and at least one turn has ended.
inline TGameState TurnOf(TPlayer player)
{
    TGameState state;
    do
        FinishTurn(state);
    while (state.CurrentPlayer != player);
    return state;
}

// The current player rolls on the fixed clock.
inline void Roll(TGameState &state)
{
    TDiceRoller dice = FixedDice();
    RollDice(state, dice);
}
