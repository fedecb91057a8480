// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "claiming.h"
#include "rulesfixture.h"

#include <QtTest>

Q_DECLARE_METATYPE(TPlayer)
Q_DECLARE_METATYPE(TClaimResult)

namespace {

// `player` to move, one turn having ended already, and rolled when `rolled`.
TGameState TurnOf(TPlayer player, bool rolled)
{
    TGameState state = TurnOf(player);
    if (rolled)
        Roll(state);
    return state;
}

} // namespace

class TestClaiming : public QObject {
    Q_OBJECT

private slots:
    void claimOutcomes_data();
    void claimOutcomes();
    void claimPassesTheTurnAndRecordsTheClaim_data();
    void claimPassesTheTurnAndRecordsTheClaim();
    void refusedClaimLeavesTheTurnToTryAnotherSquare();
    void fullBoardOnlyRefuses();
};

void TestClaiming::claimOutcomes_data()
{
    QTest::addColumn<bool>("rolled");
    QTest::addColumn<int>("ownerBefore"); // owner code of the clicked square
    QTest::addColumn<TClaimResult>("result");
    QTest::addColumn<int>("reportedOwner"); // the owner a refusal names

    QTest::newRow("free, not rolled") << false << 0 << TClaimResult::NotRolled << 0;
    QTest::newRow("taken, not rolled: roll check first") << false << 3 << TClaimResult::NotRolled << 0;
    QTest::newRow("free, rolled") << true << 0 << TClaimResult::Claimed << 0;
    QTest::newRow("red's, rolled") << true << 1 << TClaimResult::Taken << 1;
    QTest::newRow("green's, rolled") << true << 2 << TClaimResult::Taken << 2;
    QTest::newRow("blue's, rolled") << true << 3 << TClaimResult::Taken << 3;
    QTest::newRow("yellow's, rolled") << true << 4 << TClaimResult::Taken << 4;
}

void TestClaiming::claimOutcomes()
{
    // Each refusal says why, a taken square by whom, and changes nothing.
    QFETCH(bool, rolled);
    QFETCH(int, ownerBefore);
    QFETCH(TClaimResult, result);
    QFETCH(int, reportedOwner);

    for (int square : {1, 20, 36}) {
        TGameState state = TurnOf(TPlayer::Red, rolled);
        state.Owners[square] = static_cast<TOwnerCode>(ownerBefore);
        const TGameState before = state;

        const TClaimOutcome outcome = ClaimSquare(state, square);

        QCOMPARE(outcome.Result, result);
        QCOMPARE(int(outcome.Owner), reportedOwner);
        if (result == TClaimResult::Claimed)
            QCOMPARE(state.Owners[square], OwnerCodeOf(TPlayer::Red));
        else
            QCOMPARE(state, before);
    }
}

void TestClaiming::claimPassesTheTurnAndRecordsTheClaim_data()
{
    QTest::addColumn<TPlayer>("claimant");
    QTest::addColumn<TPlayer>("next");

    QTest::newRow("Red") << TPlayer::Red << TPlayer::Green;
    QTest::newRow("Green") << TPlayer::Green << TPlayer::Blue;
    QTest::newRow("Blue") << TPlayer::Blue << TPlayer::Yellow;
    QTest::newRow("Yellow wraps to Red") << TPlayer::Yellow << TPlayer::Red;
}

void TestClaiming::claimPassesTheTurnAndRecordsTheClaim()
{
    // A claim ends the turn at once and leaves the claim open to challenge.
    QFETCH(TPlayer, claimant);
    QFETCH(TPlayer, next);

    TGameState state = TurnOf(claimant, true);
    QCOMPARE(ClaimSquare(state, 7).Result, TClaimResult::Claimed);

    QCOMPARE(state.Owners[7], OwnerCodeOf(claimant));
    QCOMPARE(state.LastChoice, 7);
    QCOMPARE(state.LastChooser, claimant);
    QCOMPARE(state.CurrentPlayer, next);
    QVERIFY(!state.Rolled && !state.Picked);
    QCOMPARE(state.PromptOf(next), TPrompt::RollFinishOrChallenge);
    QCOMPARE(state.PromptOf(claimant), TPrompt::None);
    // The next player has not rolled: a further click is refused.
    QCOMPARE(ClaimSquare(state, 8).Result, TClaimResult::NotRolled);
}

void TestClaiming::refusedClaimLeavesTheTurnToTryAnotherSquare()
{
    // A player who clicks their own square keeps the turn and can pick again.
    TGameState state = TurnOf(TPlayer::Red, true);
    state.Owners[5] = OwnerCodeOf(TPlayer::Red);

    const TClaimOutcome own = ClaimSquare(state, 5);
    QCOMPARE(own.Result, TClaimResult::Taken);
    QCOMPARE(own.Owner, OwnerCodeOf(TPlayer::Red));
    QCOMPARE(state.CurrentPlayer, TPlayer::Red);
    QVERIFY(state.Rolled);

    QCOMPARE(ClaimSquare(state, 6).Result, TClaimResult::Claimed);
    QCOMPARE(state.LastChoice, 6);
}

void TestClaiming::fullBoardOnlyRefuses()
{
    // There is no end of game: with every square owned, claims are refused
    // and Finished still moves play on.
    TGameState state = TurnOf(TPlayer::Blue, true);
    for (int n = 1; n <= SquareCount; ++n)
        state.Owners[n] = static_cast<TOwnerCode>(1 + n % 4);
    const TGameState before = state;
    for (int n = 1; n <= SquareCount; ++n)
        QCOMPARE(ClaimSquare(state, n).Result, TClaimResult::Taken);
    QCOMPARE(state, before);
    FinishTurn(state);
    QCOMPARE(state.CurrentPlayer, TPlayer::Yellow);
}

QTEST_GUILESS_MAIN(TestClaiming)
#include "tst_claiming.moc"
