// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "challenge.h"
#include "claiming.h"
#include "rulesfixture.h"

#include <QtTest>

#include <vector>

Q_DECLARE_METATYPE(TPlayer)

namespace {

// Red has rolled and claimed square 7; Green is to move and has not rolled.
TGameState RedClaimedSeven()
{
    TGameState state;
    Roll(state);
    ClaimSquare(state, 7);
    return state;
}

} // namespace

class TestChallenge : public QObject {
    Q_OBJECT

private slots:
    void whenAChallengeMayBeMade_data();
    void whenAChallengeMayBeMade();
    void candidatesLeaveOutTheChallenged_data();
    void candidatesLeaveOutTheChallenged();
    void successHandsTheDisputedSquareToTheChallenger();
    void successReadsTheClaimAtTheMomentOfTheAnswer();
    void aNamedClaimStaysTheLastOnlyUntilTheNextTurnEnds_data();
    void aNamedClaimStaysTheLastOnlyUntilTheNextTurnEnds();
    void failureOffersCompensationOnlyWhenTheChallengerOwnsASquare();
    void takeBackASquareLostToAChallenge();
    void takeRefusesAnythingButAChallengerSquare_data();
    void takeRefusesAnythingButAChallengerSquare();
};

void TestChallenge::whenAChallengeMayBeMade_data()
{
    QTest::addColumn<QString>("steps"); // r roll, c claim next free square, f finish, n new game
    QTest::addColumn<bool>("allowed");

    QTest::newRow("start of game") << "" << false;
    QTest::newRow("after a claim") << "rc" << true;
    QTest::newRow("claim then the next player rolls") << "rcr" << false;
    QTest::newRow("claim, roll, finish without claiming") << "rcrf" << false;
    QTest::newRow("finish without rolling") << "f" << false;
    QTest::newRow("roll and finish") << "rf" << false;
    QTest::newRow("new game after a claim") << "rcn" << false;
    QTest::newRow("claims by two players in a row") << "rcrc" << true;
}

void TestChallenge::whenAChallengeMayBeMade()
{
    // Only the latest claim may be challenged, and only until the next roll.
    QFETCH(QString, steps);
    QFETCH(bool, allowed);

    TGameState state;
    int nextSquare = 1;
    for (QChar step : steps) {
        if (step == 'r')
            Roll(state);
        else if (step == 'c')
            ClaimSquare(state, nextSquare++);
        else if (step == 'f')
            FinishTurn(state);
        else if (step == 'n')
            NewGame(state);
    }
    const TGameState before = state;
    QCOMPARE(CanChallenge(state), allowed);
    QCOMPARE(state, before);
}

void TestChallenge::candidatesLeaveOutTheChallenged_data()
{
    QTest::addColumn<TPlayer>("challenged");
    QTest::addColumn<QList<int>>("candidates");

    QTest::newRow("Red") << TPlayer::Red << QList<int>{1, 2, 3};
    QTest::newRow("Green") << TPlayer::Green << QList<int>{0, 2, 3};
    QTest::newRow("Blue") << TPlayer::Blue << QList<int>{0, 1, 3};
    QTest::newRow("Yellow") << TPlayer::Yellow << QList<int>{0, 1, 2};
}

void TestChallenge::candidatesLeaveOutTheChallenged()
{
    // Nobody may challenge their own claim; the others are listed in turn order.
    QFETCH(TPlayer, challenged);
    QFETCH(QList<int>, candidates);

    TGameState state;
    state.LastChooser = challenged;
    QList<int> listed;
    for (TPlayer p : ChallengeCandidates(state))
        listed << PlayerIndex(p);
    QCOMPARE(listed, candidates);
}

void TestChallenge::successHandsTheDisputedSquareToTheChallenger()
{
    // A success changes one square only and leaves the claim open to further
    // challenges until Green rolls.
    TGameState state = RedClaimedSeven();
    QCOMPARE(state.CurrentPlayer, TPlayer::Green);

    QVERIFY(ChallengeSucceeded(state, TPlayer::Blue));
    QCOMPARE(state.Owners[7], OwnerCodeOf(TPlayer::Blue));
    QCOMPARE(state.CurrentPlayer, TPlayer::Green);
    QVERIFY(!state.Rolled);
    QCOMPARE(state.LastChoice, 7);
    QCOMPARE(state.LastChooser, TPlayer::Red);
    QVERIFY(CanChallenge(state));

    QVERIFY(ChallengeSucceeded(state, TPlayer::Yellow));
    QCOMPARE(state.Owners[7], OwnerCodeOf(TPlayer::Yellow));

    // Naming the owner again changes nothing visible.
    const TGameState before = state;
    QVERIFY(ChallengeSucceeded(state, TPlayer::Yellow));
    QCOMPARE(state, before);

    for (int n = 1; n <= SquareCount; ++n) {
        if (n != 7)
            QCOMPARE(state.Owners[n], FreeSquare);
    }
}

void TestChallenge::successReadsTheClaimAtTheMomentOfTheAnswer()
{
    // The claim may be cleared while the players argue; then nothing changes.
    TGameState state = RedClaimedSeven();
    NewGame(state);
    const TGameState before = state;
    QVERIFY(!ChallengeSucceeded(state, TPlayer::Blue));
    QCOMPARE(state, before);
}

void TestChallenge::aNamedClaimStaysTheLastOnlyUntilTheNextTurnEnds_data()
{
    QTest::addColumn<QString>("meanwhile"); // r roll, c claim square 30, f finish, n new game, s challenge succeeds
    QTest::addColumn<bool>("stillTheLast");

    QTest::newRow("nothing happened") << "" << true;
    QTest::newRow("a successful challenge of the same claim") << "s" << true;
    QTest::newRow("the next player rolled") << "r" << true;
    QTest::newRow("the next player claimed another square") << "rc" << false;
    QTest::newRow("the next player passed") << "f" << false;
    QTest::newRow("a new game") << "n" << false;
}

void TestChallenge::aNamedClaimStaysTheLastOnlyUntilTheNextTurnEnds()
{
    // A challenge names Red's 7 when it opens; a claim made while the players
    // argue must not be the one the challenge settles.
    QFETCH(QString, meanwhile);
    QFETCH(bool, stillTheLast);

    TGameState state = RedClaimedSeven();
    const TNamedClaim named = LastClaim(state);
    QCOMPARE(named, (TNamedClaim{7, TPlayer::Red}));
    for (QChar step : meanwhile) {
        if (step == 'r')
            Roll(state);
        else if (step == 'c')
            ClaimSquare(state, 30);
        else if (step == 'f')
            FinishTurn(state);
        else if (step == 'n')
            NewGame(state);
        else if (step == 's')
            ChallengeSucceeded(state, TPlayer::Blue);
    }
    QCOMPARE(IsStillLastClaim(state, named), stillTheLast);
    QVERIFY(!IsStillLastClaim(state, TNamedClaim{}));
}

void TestChallenge::failureOffersCompensationOnlyWhenTheChallengerOwnsASquare()
{
    // A challenger with nothing to lose pays nothing; otherwise their squares are on offer.
    TGameState state = RedClaimedSeven();
    const TGameState before = state;
    QVERIFY(!ChallengeFailed(state, TPlayer::Green));
    QVERIFY(SquaresOwnedBy(state, TPlayer::Green).empty());

    state.Owners[30] = OwnerCodeOf(TPlayer::Green);
    state.Owners[2] = OwnerCodeOf(TPlayer::Green);
    QVERIFY(ChallengeFailed(state, TPlayer::Green));
    QCOMPARE(SquaresOwnedBy(state, TPlayer::Green), (std::vector<int>{2, 30}));
    QCOMPARE(state.LastChoice, before.LastChoice);
}

void TestChallenge::takeBackASquareLostToAChallenge()
{
    // After losing square 7 to Blue, Red can win it back when Blue fails a challenge.
    TGameState state = RedClaimedSeven();
    ChallengeSucceeded(state, TPlayer::Blue);
    QVERIFY(ChallengeFailed(state, TPlayer::Blue));
    QCOMPARE(SquaresOwnedBy(state, TPlayer::Blue), std::vector<int>{7});

    QVERIFY(TakeSquare(state, TPlayer::Red, TPlayer::Blue, 7));
    QCOMPARE(state.Owners[7], OwnerCodeOf(TPlayer::Red));
    QCOMPARE(state.LastChoice, 7);
    QCOMPARE(state.CurrentPlayer, TPlayer::Green);
}

void TestChallenge::takeRefusesAnythingButAChallengerSquare_data()
{
    QTest::addColumn<int>("square");

    QTest::newRow("no square") << 0;
    QTest::newRow("past the board") << 37;
    QTest::newRow("negative") << -5;
    QTest::newRow("free square") << 12;
    QTest::newRow("taker's own square") << 3;
    QTest::newRow("a third player's square") << 4;
    QTest::newRow("far out of range") << 70000;
}

void TestChallenge::takeRefusesAnythingButAChallengerSquare()
{
    // The take may only move one of the challenger's squares to the taker.
    QFETCH(int, square);

    TGameState state;
    state.Owners[3] = OwnerCodeOf(TPlayer::Red);
    state.Owners[4] = OwnerCodeOf(TPlayer::Yellow);
    state.Owners[5] = OwnerCodeOf(TPlayer::Blue);
    const TGameState before = state;

    QVERIFY(!TakeSquare(state, TPlayer::Red, TPlayer::Blue, square));
    QCOMPARE(state, before);
    QVERIFY(TakeSquare(state, TPlayer::Red, TPlayer::Blue, 5));
}

QTEST_GUILESS_MAIN(TestChallenge)
#include "tst_challenge.moc"
