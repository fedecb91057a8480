// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "claiming.h"
#include "rulesfixture.h"

#include <QtTest>

Q_DECLARE_METATYPE(TPlayer)

namespace {

// The prompts, Red to Yellow, as the English window words them.
QStringList PromptsOf(const TGameState &state)
{
    QStringList prompts;
    for (TPrompt p : state.Prompts)
        prompts << PromptWords(p);
    return prompts;
}

} // namespace

class TestTurnCycle : public QObject {
    Q_OBJECT

private slots:
    void newGameStateHasRedToRoll();
    void rollAndFinishSetThePrompts_data();
    void rollAndFinishSetThePrompts();
    void finishingFromTheStartGoesRoundTheRing();
    void secondRollIsRefusedAndChangesNothing();
    void finishAfterRollingRecordsNoClaim();
    void newGameResetsFromAnyTurn();
};

void TestTurnCycle::newGameStateHasRedToRoll()
{
    // The board a new game starts from: the first player must be told to roll.
    const TGameState state;
    QCOMPARE(state.CurrentPlayer, TPlayer::Red);
    QVERIFY(!state.Rolled && !state.Picked);
    QCOMPARE(state.LastChoice, 0);
    QCOMPARE(state.LastChooser, TPlayer::Red);
    for (int n = 1; n <= SquareCount; ++n)
        QCOMPARE(state.Owners[n], FreeSquare);
    QCOMPARE(PromptsOf(state), (QStringList{"Roll Dice", "", "", ""}));
}

void TestTurnCycle::rollAndFinishSetThePrompts_data()
{
    QTest::addColumn<TPlayer>("current");
    QTest::addColumn<QStringList>("afterRoll");
    QTest::addColumn<QStringList>("afterFinish");

    const QString pick = "Pick Panel or Finished";
    const QString ready = "Roll Dice, Finished, or Challenge";
    // Prompts are listed Red, Green, Blue, Yellow.
    QTest::newRow("Red") << TPlayer::Red << QStringList{pick, "", "", ""} << QStringList{"", ready, "", ""};
    QTest::newRow("Green") << TPlayer::Green << QStringList{"", pick, "", ""} << QStringList{"", "", ready, ""};
    QTest::newRow("Blue") << TPlayer::Blue << QStringList{"", "", pick, ""} << QStringList{"", "", "", ready};
    QTest::newRow("Yellow") << TPlayer::Yellow << QStringList{"", "", "", pick} << QStringList{ready, "", "", ""};
}

void TestTurnCycle::rollAndFinishSetThePrompts()
{
    // Exactly one player, the one to move, is told what to do next.
    QFETCH(TPlayer, current);
    QFETCH(QStringList, afterRoll);
    QFETCH(QStringList, afterFinish);

    TGameState state = TurnOf(current);
    TDiceRoller dice = FixedDice();
    const TRollOutcome roll = RollDice(state, dice);
    QVERIFY(!roll.Refused);
    QCOMPARE(roll.Roll, (TDiceRoll{2, 5, 1}));
    QVERIFY(state.Rolled);
    QCOMPARE(state.CurrentPlayer, current);
    QCOMPARE(PromptsOf(state), afterRoll);

    FinishTurn(state);
    QVERIFY(!state.Rolled);
    QCOMPARE(state.CurrentPlayer, NextPlayer(current));
    QCOMPARE(PromptsOf(state), afterFinish);
}

void TestTurnCycle::finishingFromTheStartGoesRoundTheRing()
{
    // Passing without rolling is allowed and leaves no claim to challenge;
    // once a turn has ended, Red is no longer told the start-of-game prompt.
    TGameState state;
    const QList<TPlayer> order{TPlayer::Red, TPlayer::Green, TPlayer::Blue, TPlayer::Yellow};
    for (TPlayer presser : order) {
        QCOMPARE(state.CurrentPlayer, presser);
        FinishTurn(state);
        QCOMPARE(state.LastChoice, 0);
        QCOMPARE(state.LastChooser, presser);
        QCOMPARE(state.CurrentPlayer, NextPlayer(presser));
    }
    QCOMPARE(PromptsOf(state), (QStringList{"Roll Dice, Finished, or Challenge", "", "", ""}));
}

void TestTurnCycle::secondRollIsRefusedAndChangesNothing()
{
    // A refused roll must not redraw the dice or reseed the generator.
    TGameState state;
    TDiceRoller dice = FixedDice();
    QVERIFY(!RollDice(state, dice).Refused);
    dice.Clock = [] { return TClockReading{23, 59, 59, 99}; };
    const TGameState before = state;
    const std::uint32_t seedBefore = dice.Seed;

    const TRollOutcome second = RollDice(state, dice);
    QVERIFY(second.Refused);
    QVERIFY(state == before);
    QCOMPARE(dice.Seed, seedBefore);
}

void TestTurnCycle::finishAfterRollingRecordsNoClaim()
{
    // Rolling and passing closes the chance to challenge the claim before.
    TGameState state;
    TDiceRoller dice = FixedDice();
    RollDice(state, dice);
    QCOMPARE(ClaimSquare(state, 7).Result, TClaimResult::Claimed);
    QCOMPARE(state.LastChoice, 7);
    RollDice(state, dice);
    FinishTurn(state);
    QCOMPARE(state.LastChoice, 0);
    QCOMPARE(state.LastChooser, TPlayer::Green);
    QCOMPARE(state.Owners[7], OwnerCodeOf(TPlayer::Red));
}

void TestTurnCycle::newGameResetsFromAnyTurn()
{
    // New Game may come at any moment and must leave exactly the starting board.
    TGameState state;
    TDiceRoller dice = FixedDice();
    RollDice(state, dice);
    ClaimSquare(state, 36);
    RollDice(state, dice);
    ClaimSquare(state, 1);
    RollDice(state, dice); // Blue has rolled
    QCOMPARE(state.CurrentPlayer, TPlayer::Blue);

    NewGame(state);
    QVERIFY(state == TGameState{});
    QVERIFY(!RollDice(state, dice).Refused);
}

QTEST_GUILESS_MAIN(TestTurnCycle)
#include "tst_turncycle.moc"
