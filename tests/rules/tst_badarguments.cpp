// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "challenge.h"
#include "claiming.h"
#include "rulesfixture.h"

#include <QtTest>

#include <climits>
#include <functional>
#include <stdexcept>

namespace {

const auto NoPlayer4 = static_cast<TPlayer>(4);
const auto NoPlayer255 = static_cast<TPlayer>(255);

// A game in the middle: Red owns 3, Blue 5, Green has claimed 7 and Blue is
// to move, rolled.
TGameState MidGame()
{
    TGameState state;
    state.Owners[3] = OwnerCodeOf(TPlayer::Red);
    state.Owners[5] = OwnerCodeOf(TPlayer::Blue);
    FinishTurn(state);
    Roll(state);
    ClaimSquare(state, 7);
    Roll(state);
    return state;
}

// A row's set-up of the bad state, if any, and the operation, which says
// whether it refused through its result.
using TSetUp = std::function<void(TGameState &)>;
using TOperation = std::function<bool(TGameState &)>;

const TSetUp AsItIs = [](TGameState &) {};

} // namespace

Q_DECLARE_METATYPE(TSetUp)
Q_DECLARE_METATYPE(TOperation)

class TestBadArguments : public QObject {
    Q_OBJECT

private slots:
    void refusedWithoutAChange_data();
    void refusedWithoutAChange();
};

void TestBadArguments::refusedWithoutAChange_data()
{
    QTest::addColumn<TSetUp>("setUp");
    QTest::addColumn<TOperation>("operation");

    for (int square : {0, 37, -1, INT_MIN, INT_MAX}) {
        QTest::addRow("ClaimSquare(%d)", square) << AsItIs << TOperation([square](TGameState &state) {
            return ClaimSquare(state, square).Result != TClaimResult::Claimed;
        });
        QTest::addRow("TakeSquare(Red from Blue, %d)", square) << AsItIs << TOperation([square](TGameState &state) {
            return !TakeSquare(state, TPlayer::Red, TPlayer::Blue, square);
        });
    }
    for (TPlayer player : {NoPlayer4, NoPlayer255}) {
        const int value = PlayerIndex(player);
        QTest::addRow("ChallengeSucceeded(%d)", value)
            << AsItIs << TOperation([player](TGameState &state) { return !ChallengeSucceeded(state, player); });
        QTest::addRow("TakeSquare(taker %d)", value)
            << AsItIs
            << TOperation([player](TGameState &state) { return !TakeSquare(state, player, TPlayer::Blue, 5); });
        QTest::addRow("TakeSquare(challenger %d)", value)
            << AsItIs
            << TOperation([player](TGameState &state) { return !TakeSquare(state, TPlayer::Red, player, 5); });
        QTest::addRow("SquaresOwnedBy(%d)", value)
            << AsItIs << TOperation([player](TGameState &state) { return SquaresOwnedBy(state, player).empty(); });
        QTest::addRow("ChallengeFailed(%d)", value)
            << AsItIs << TOperation([player](TGameState &state) { return !ChallengeFailed(state, player); });
        const TSetUp current = [player](TGameState &state) {
            state.CurrentPlayer = player;
            state.Rolled = false;
        };
        QTest::addRow("RollDice with current player %d", value) << current << TOperation([](TGameState &state) {
            TDiceRoller dice = FixedDice();
            return RollDice(state, dice).Refused;
        });
        QTest::addRow("FinishTurn with current player %d", value) << current << TOperation([](TGameState &state) {
            FinishTurn(state);
            return false;
        });
        QTest::addRow("ChallengeCandidates with last chooser %d", value)
            << TSetUp([player](TGameState &state) { state.LastChooser = player; }) << TOperation([](TGameState &state) {
                   ChallengeCandidates(state);
                   return false;
               });
    }
    QTest::newRow("CanChallenge with last claim 37") << TSetUp([](TGameState &state) {
        state.LastChoice = 37;
        state.Rolled = false;
    }) << TOperation([](TGameState &state) { return !CanChallenge(state); });
}

void TestBadArguments::refusedWithoutAChange()
{
    // The window never passes such values; a future caller might. Each
    // operation refuses a player or square that does not exist, through its
    // result or a standard exception, and changes nothing. The sanitizer
    // run catches any read out of bounds or overflow on the way.
    QFETCH(TSetUp, setUp);
    QFETCH(TOperation, operation);
    TGameState state = MidGame();
    setUp(state);
    const TGameState before = state;
    bool refused = false;
    try {
        refused = operation(state);
    } catch (const std::out_of_range &) {
        refused = true;
    } catch (const std::invalid_argument &) {
        refused = true;
    }
    QVERIFY2(refused, "the bad argument was accepted");
    QVERIFY(state == before);
}

QTEST_GUILESS_MAIN(TestBadArguments)
#include "tst_badarguments.moc"
