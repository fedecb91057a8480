// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "gamemodel.h"

#include <utility>

GameModel::GameModel(QObject *parent) : QObject(parent) {}

void GameModel::SetDiceClock(std::function<TClockReading()> clock)
{
    Dice.Clock = std::move(clock);
}

// A refused roll leaves the dice shown as they were and sends no signal.
TRollOutcome GameModel::Roll()
{
    const TRollOutcome outcome = RollDice(Game, Dice);
    if (!outcome.Refused) {
        Shown = outcome.Roll;
        emit diceRolled(outcome.Roll);
    }
    return outcome;
}

void GameModel::FinishTurn()
{
    ::FinishTurn(Game);
    emit turnChanged();
}

// Signals go out only for a claim the rules accepted: first the square's new owner, then the turn
// change.
TClaimOutcome GameModel::Claim(int square)
{
    const TClaimOutcome outcome = ClaimSquare(Game, square);
    if (outcome.Result == TClaimResult::Claimed) {
        emit ownerChanged(square, OwnerChange::Claimed);
        emit turnChanged();
    }
    return outcome;
}

void GameModel::NewGame()
{
    ::NewGame(Game);
    emit newGameStarted();
}

bool GameModel::ChallengeSucceeded(TPlayer challenger)
{
    // The square is read before the rules act on the challenge, so the signal names the square
    // that was challenged.
    const int square = LastClaim(Game).Square;
    if (!::ChallengeSucceeded(Game, challenger))
        return false;
    emit ownerChanged(square, OwnerChange::ChangedHands);
    return true;
}

void GameModel::ChallengeFailed(TPlayer challenger)
{
    // LastChooser is read after the rules have run, and it is passed as the taker owed
    // compensation.
    if (::ChallengeFailed(Game, challenger))
        emit compensationDue(Game.LastChooser, challenger);
    else
        emit claimStands();
}

bool GameModel::TakeSquare(TPlayer taker, TPlayer challenger, int square)
{
    if (!::TakeSquare(Game, taker, challenger, square))
        return false;
    emit ownerChanged(square, OwnerChange::ChangedHands);
    return true;
}

// Only the game state is replaced: the dice and the faces shown stay as they were.
void GameModel::Resume(const TGameState &position)
{
    Game = position;
    emit positionResumed();
}
