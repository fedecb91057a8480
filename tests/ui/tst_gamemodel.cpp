// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Gamechal.h"
#include "Gamefail.h"
#include "messageboxes.h"
#include "model/gamemodel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <optional>

namespace {

// Every signal of a game, as "name args" lines, in the order they came.
class TSignalLog {
public:
    // Connects each game signal to a lambda that appends one line to Lines, with Receiver as the
    // context object. Only signals emitted after construction are recorded, so the tests build the
    // log once setup is done.
    explicit TSignalLog(GameModel &game)
    {
        QObject::connect(&game, &GameModel::diceRolled, &Receiver, [this](const TDiceRoll &roll) {
            Lines << QString("diceRolled %1 %2 %3").arg(roll.Left).arg(roll.Middle).arg(roll.Right);
        });
        QObject::connect(&game, &GameModel::ownerChanged, &Receiver, [this](int square, OwnerChange how) {
            // Any change other than Claimed is written as "moved".
            Lines << QString("ownerChanged %1 %2").arg(square).arg(how == OwnerChange::Claimed ? "claimed" : "moved");
        });
        QObject::connect(&game, &GameModel::turnChanged, &Receiver, [this] { Lines << "turnChanged"; });
        QObject::connect(&game, &GameModel::newGameStarted, &Receiver, [this] { Lines << "newGameStarted"; });
        QObject::connect(&game, &GameModel::positionResumed, &Receiver, [this] { Lines << "positionResumed"; });
        QObject::connect(&game, &GameModel::claimStands, &Receiver, [this] { Lines << "claimStands"; });
        QObject::connect(&game, &GameModel::compensationDue, &Receiver, [this](TPlayer taker, TPlayer challenger) {
            Lines << QString("compensationDue %1 %2").arg(PlayerIndex(taker)).arg(PlayerIndex(challenger));
        });
    }

    // Lines is declared before Receiver, so Receiver is destroyed first. That removes every
    // connection before Lines goes away, so no lambda writes into a destroyed list.
    QStringList Lines;

private:
    // Receiver is the context of every connection, so the lambdas that capture this die with the
    // log.
    QObject Receiver;
};

// At 12:00:00.00 the dice roll 2, 5, 1.
constexpr TClockReading Noon{12, 0, 0, 0};

// A game in which Red has claimed square 5 and Green is to move.
void RedClaimsFive(GameModel &game)
{
    // With the clock fixed at Noon, the roll is 2, 5, 1 and the claim of 5 is accepted. The owners
    // then read "00001000", the starting point of every data row.
    game.Roll();
    game.Claim(5);
}

// Goes on from the game as it stands with `square` given to `player`.
void Give(GameModel &game, int square, TPlayer player)
{
    // Works on a copy of the state, so the change reaches the game only through Resume, which
    // emits positionResumed as the "give" rows expect.
    TGameState position = game.State();
    position.Owners[square] = OwnerCodeOf(player);
    game.Resume(position);
}

} // namespace

class TestGameModel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachOperationSaysWhatChanged_data();
    void eachOperationSaysWhatChanged();
    void challengeDialogAloneHandsTheGameAPlayer();
    void failedDialogAloneTakesThroughTheGame();

private:
    // Held in an optional so that init can build a fresh GameModel for each test function and
    // cleanup can destroy it.
    std::optional<GameModel> Game;
};

void TestGameModel::init()
{
    Game.emplace();
    // A fixed clock makes every roll 2, 5, 1, so the expected signal lines can be written out.
    Game->SetDiceClock([] { return Noon; });
}

void TestGameModel::cleanup()
{
    Game.reset();
}

void TestGameModel::eachOperationSaysWhatChanged_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("told");
    // One digit per square, as an owner code: Red shows as 1, and player 2 as 3. For example, "won
    // 2" moves square 5 from 1 to 3.
    QTest::addColumn<QString>("owners"); // squares 1..8 afterwards
    QTest::newRow("roll") << "roll" << QStringList{"diceRolled 2 5 1"} << "00001000";
    // The second roll emits nothing, so only the first roll's line is logged.
    QTest::newRow("second roll refused") << "roll, roll" << QStringList{"diceRolled 2 5 1"} << "00001000";
    QTest::newRow("claim before the roll refused") << "claim 6" << QStringList{} << "00001000";
    QTest::newRow("claim") << "roll, claim 6"
                           << QStringList{"diceRolled 2 5 1", "ownerChanged 6 claimed", "turnChanged"} << "00001200";
    // Square 5 is already Red's, so the claim emits nothing after the roll.
    QTest::newRow("taken square refused") << "roll, claim 5" << QStringList{"diceRolled 2 5 1"} << "00001000";
    QTest::newRow("finish") << "finish" << QStringList{"turnChanged"} << "00001000";
    QTest::newRow("new game") << "new game" << QStringList{"newGameStarted"} << "00000000";
    QTest::newRow("challenge won") << "won 2" << QStringList{"ownerChanged 5 moved"} << "00003000";
    QTest::newRow("challenge failed, nothing to take") << "failed 2" << QStringList{"claimStands"} << "00001000";
    QTest::newRow("challenge failed, a square owed")
        << "give 3 to 2, failed 2" << QStringList{"positionResumed", "compensationDue 0 2"} << "00301000";
    QTest::newRow("take") << "give 3 to 2, take 3" << QStringList{"positionResumed", "ownerChanged 3 moved"}
                          << "00101000";
    QTest::newRow("take of a square the challenger lacks refused")
        << "give 3 to 2, take 4" << QStringList{"positionResumed"} << "00301000";
}

// The log is built after RedClaimsFive, so only the row's own steps are compared.
void TestGameModel::eachOperationSaysWhatChanged()
{
    // One signal for each kind of change, none for a refusal; the state is
    // the rules' own.
    QFETCH(QString, operation);
    QFETCH(QStringList, told);
    QFETCH(QString, owners);
    RedClaimsFive(*Game);
    TSignalLog log(*Game);
    // Steps are split on ", " and words on single spaces. For example, "give 3 to 2" gives square
    // words[1] = 3 to player words[3] = 2.
    for (const QString &step : operation.split(", ")) {
        const QStringList words = step.split(' ');
        if (step == "roll")
            Game->Roll();
        else if (words.first() == "claim")
            Game->Claim(words.at(1).toInt());
        else if (step == "finish")
            Game->FinishTurn();
        else if (step == "new game")
            Game->NewGame();
        else if (words.first() == "won")
            QVERIFY(Game->ChallengeSucceeded(static_cast<TPlayer>(words.at(1).toInt())));
        else if (words.first() == "failed")
            Game->ChallengeFailed(static_cast<TPlayer>(words.at(1).toInt()));
        else if (words.first() == "give") {
            Give(*Game, words.at(1).toInt(), static_cast<TPlayer>(words.at(3).toInt()));
        } else if (words.first() == "take")
            Game->TakeSquare(TPlayer::Red, TPlayer::Blue, words.at(1).toInt());
        else
            QFAIL(qPrintable("no such step: " + step));
    }
    QCOMPARE(log.Lines, told);
    QString shown;
    for (int n = 1; n <= 8; ++n)
        shown += QChar('0' + Game->State().Owners[n]);
    QCOMPARE(shown, owners);
}

void TestGameModel::challengeDialogAloneHandsTheGameAPlayer()
{
    // Built with nothing but a game: it lists the three others and hands the
    // game the player chosen, whatever the item's caption reads.
    TMessageBoxes boxes;
    RedClaimsFive(*Game);
    // Square 9 goes to Yellow, giving Yellow a square that Red can be owed.
    Give(*Game, 9, TPlayer::Yellow);
    TGameChallengeForm dialog(*Game);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QList<QRadioButton *> items = dialog.findChildren<QRadioButton *>();
    QCOMPARE(items.size(), 3);
    // The three listed players are the ones other than Red, with Yellow third.
    QCOMPARE(items.at(2)->text(), QString("Yellow"));
    // A caption as a translator or a screen reader's hint might reword it.
    items.at(2)->setText("Ye&llow (last)");
    QTest::mouseClick(items.at(2), Qt::LeftButton);
    TSignalLog log(*Game);
    // Answering "&No" takes the failed-challenge path, so the chosen player, index 3, reaches
    // compensationDue.
    boxes.Answer({"&No"});
    QTest::mouseClick(dialog.findChild<QPushButton *>("OKBitBtn"), Qt::LeftButton);
    QCOMPARE(log.Lines, QStringList{"compensationDue 0 3"});
    QVERIFY(!dialog.isVisible());
    boxes.Answer({"&Yes"});
    dialog.show();
    // The reshown dialog is used again; item 1 is Blue, and "&Yes" makes Blue take square 5.
    QTest::mouseClick(dialog.findChildren<QRadioButton *>().at(1), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton *>("OKBitBtn"), Qt::LeftButton);
    QCOMPARE(log.Lines, (QStringList{"compensationDue 0 3", "ownerChanged 5 moved"}));
    QCOMPARE(Game->State().Owners[5], OwnerCodeOf(TPlayer::Blue));
}

void TestGameModel::failedDialogAloneTakesThroughTheGame()
{
    // Built with nothing but a game, it opens on the game's offer and takes
    // through it.
    TMessageBoxes boxes;
    RedClaimsFive(*Game);
    Give(*Game, 3, TPlayer::Blue);
    TGameFailedChallengeForm dialog(*Game);
    // Without this connection, ChallengeFailed would emit compensationDue with nothing to open the
    // dialog.
    QObject::connect(Game.operator->(), &GameModel::compensationDue, &dialog, &TGameFailedChallengeForm::Offer);
    // Blue holds square 3, so the failure owes Red a square and the dialog opens offering it.
    Game->ChallengeFailed(TPlayer::Blue);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *box = dialog.findChild<QComboBox *>("NumberComboBox");
    QCOMPARE(box->currentText(), QString("3"));
    // Leaving the box checks the number; OK takes it.
    box->setFocus();
    auto *ok = dialog.findChild<QPushButton *>("OKBitBtn");
    ok->setFocus();
    TSignalLog log(*Game);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(log.Lines, QStringList{"ownerChanged 3 moved"});
    QCOMPARE(Game->State().Owners[3], OwnerCodeOf(TPlayer::Red));
    // A valid number is taken without any message box.
    QCOMPARE(boxes.Shown.size(), 0);
}

QTEST_MAIN(TestGameModel)
#include "tst_gamemodel.moc"
