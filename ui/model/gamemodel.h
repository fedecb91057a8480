// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "challenge.h"
#include "claiming.h"
#include "diceroller.h"
#include "gamestate.h"
#include "turncycle.h"

#include <QObject>

#include <functional>
#include <optional>

// How a square came to its new owner.
enum class OwnerChange {
    Claimed,      // the current player claimed it
    ChangedHands, // a challenge moved it: won by the challenger, or taken back
};

// The one game being played: its state and its dice, changed only through
// the rules, each change told by a signal. Every window that shows the
// game, or acts on it, is handed this object when it is made and follows
// its signals; none reaches into another window for the game. The rules'
// refusals come back as results, for the window that asked to word.
class GameModel : public QObject {
    Q_OBJECT

public:
    explicit GameModel(QObject *parent = nullptr);

    const TGameState &State() const { return Game; }
    // The faces the dice show: none until the first roll of the program's
    // run; a new game leaves them as they are.
    std::optional<TDiceRoll> DiceShown() const { return Shown; }
    // Where the dice's seed comes from; a test hands in a fixed clock.
    void SetDiceClock(std::function<TClockReading()> clock);

    TRollOutcome Roll();
    void FinishTurn();
    TClaimOutcome Claim(int square);
    void NewGame();
    // The players' word on a challenge of the last claim by `challenger`.
    // Succeeded: the disputed square goes to the challenger; false, and no
    // change, when the rules give none.
    bool ChallengeSucceeded(TPlayer challenger);
    // Failed: the game says what that owes, by compensationDue or claimStands.
    void ChallengeFailed(TPlayer challenger);
    // After a failed challenge: `taker` takes `square` from `challenger`;
    // false, and no change, unless the challenger owns it now.
    bool TakeSquare(TPlayer taker, TPlayer challenger, int square);
    // Goes on from `position`, a state the rules reached (a test's, say):
    // every square and prompt is shown anew, and nothing is announced.
    void Resume(const TGameState &position);

signals:
    void diceRolled(const TDiceRoll &roll);
    void ownerChanged(int square, OwnerChange how);
    // Whose turn it is, or what a player's prompt asks, changed.
    void turnChanged();
    void newGameStarted();
    void positionResumed();
    // A failed challenge left the claim as it was.
    void claimStands();
    // A failed challenge owes `taker` one of `challenger`'s squares.
    void compensationDue(TPlayer taker, TPlayer challenger);

private:
    TGameState Game;
    TDiceRoller Dice;
    std::optional<TDiceRoll> Shown;
};
