// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "turncycle.h"

#include <stdexcept>

TRollOutcome RollDice(TGameState &state, TDiceRoller &dice)
{
    // Checked before any field is written, so a bad current player throws with the state
    // unchanged.
    if (!IsPlayer(state.CurrentPlayer))
        throw std::invalid_argument("the current player is no player");
    // A second press in the same turn is refused before the dice are touched, so the generator's
    // seed stays as it was.
    if (state.Rolled)
        return {true, {}};

    state.Rolled = true;
    const TDiceRoll roll = dice.Roll();
    state.PromptOf(state.CurrentPlayer) = TPrompt::PickOrFinish;
    state.PromptOf(PreviousPlayer(state.CurrentPlayer)) = TPrompt::None;
    return {false, roll};
}

void FinishTurn(TGameState &state)
{
    if (!IsPlayer(state.CurrentPlayer))
        throw std::invalid_argument("the current player is no player");
    // A claim has already recorded itself as the last claim.
    if (!state.Picked) {
        // A turn ended without a claim clears the last claim, leaving nothing to challenge.
        state.LastChoice = 0;
        state.LastChooser = state.CurrentPlayer;
    }
    state.Rolled = false;
    state.Picked = false;
    // Wraps from Yellow to Red: (3 + 1) % 4 = 0.
    state.CurrentPlayer = NextPlayer(state.CurrentPlayer);
    state.PromptOf(state.CurrentPlayer) = TPrompt::RollFinishOrChallenge;
    // The previous player of the new current player is the one whose turn just ended, so this
    // clears their prompt.
    state.PromptOf(PreviousPlayer(state.CurrentPlayer)) = TPrompt::None;
}

void NewGame(TGameState &state)
{
    // The default state is Red to move with the RollDice prompt and every square free.
    state = TGameState{};
}
