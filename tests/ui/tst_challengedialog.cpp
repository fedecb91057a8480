// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"
#include "Gamechal.h"
#include "Gamefail.h"
#include "challenges.h"
#include "controls/radiogroup.h"
#include "gamefixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include <optional>

namespace {

const QString NotSelected = "The challenging player was not selected.";

QPushButton *ChallengeButton(const char *name)
{
    return DialogButton(GameChallengeForm, name);
}

} // namespace

class TestChallengeDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { Game.reset(); }

    void contentsAtOpening();
    void dismissWithoutEffect_data();
    void dismissWithoutEffect();
    void okWithNobodySelected();
    void successRecoloursAndClosesAndMayBeRepeated();
    void failureByChallengerWithoutSquares_data();
    void failureByChallengerWithoutSquares();
    void failureOpensTheFailedDialog();
    void answerActsOnTheClaimAsItStandsThen_data();
    void answerActsOnTheClaimAsItStandsThen();
    void challengeAgainOnlyBringsItToTheFront();
    void keyboardOnly();
    void arrowsChooseTheChallenger_data();
    void arrowsChooseTheChallenger();
    void boardKeysDoNotReachThroughTheDialog();

private:
    std::optional<TGameFixture> Game;
};

void TestChallengeDialog::init()
{
    // Red finishes, Green rolls and claims square 5: Blue is to move.
    Game.emplace();
    TGameFixture::ClickButton("FinishedSpeedButton");
    TGameFixture::ClickButton("RollDiceSpeedButton");
    TGameFixture::ClickSquare(5);
    QCOMPARE(TGameFixture::State().LastChooser, TPlayer::Green);
}

void TestChallengeDialog::contentsAtOpening()
{
    // The dialog names the claim and lists the three others, two columns
    // filled column by column, with nobody chosen and the focus on Cancel.
    OpenChallenge();
    QCOMPARE(GameChallengeForm->windowTitle(), QString("Tallyroll: Challenge"));
    QCOMPARE(GameChallengeForm->size(), QSize(268, 166));
    QVERIFY(!(GameChallengeForm->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(GameChallengeForm->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(GameChallengeForm->findChild<QLabel *>("Label1")->text(), QString("Green choose 5; challenge it?"));
    QCOMPARE(ListedNames(), (QStringList{"Red", "Blue", "Yellow"}));

    QRadioButton *red = ListedChallenger("Red");
    QRadioButton *blue = ListedChallenger("Blue");
    QRadioButton *yellow = ListedChallenger("Yellow");
    QVERIFY(red && blue && yellow);
    QCOMPARE(red->x(), blue->x());
    QVERIFY(red->y() < blue->y());
    QVERIFY(yellow->x() > red->x());
    QCOMPARE(yellow->y(), red->y());
    QVERIFY(!red->isChecked() && !blue->isChecked() && !yellow->isChecked());
    QCOMPARE(QApplication::focusWidget(), ChallengeButton("CancelBitBtn"));
    // Tab goes on to OK, then into the list of players.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ChallengeButton("OKBitBtn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), red);
    QVERIFY(GameForm->isEnabled());
    // First opened in the middle of the screen; later openings keep the place.
    const QPoint offCentre =
        GameChallengeForm->frameGeometry().center() - GameChallengeForm->screen()->availableGeometry().center();
    QVERIFY(offCentre.manhattanLength() <= 2);
    GameChallengeForm->move(GameChallengeForm->pos() + QPoint(30, 20));
    const QPoint moved = GameChallengeForm->pos();
    QTest::keyClick(GameChallengeForm, Qt::Key_Escape);
    // The offscreen platform, unlike a desktop, activates nothing after a
    // window closes; give the board the keyboard as the desktop would.
    GameForm->activateWindow();
    QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    OpenChallenge();
    QCOMPARE(GameChallengeForm->pos(), moved);
}

void TestChallengeDialog::dismissWithoutEffect_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter at opening presses Cancel") << "Enter";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Alt+C") << "Alt+C";
    QTest::newRow("Cancel clicked") << "click";
    QTest::newRow("Esc after choosing") << "choose, Esc";
}

void TestChallengeDialog::dismissWithoutEffect()
{
    // Every way out short of OK leaves the board and the challenger as they were.
    QFETCH(QString, how);
    OpenChallenge();
    const TGameState before = TGameFixture::State();
    QSignalSpy owed(&TGameFixture::Game(), &GameModel::compensationDue);
    QSignalSpy stands(&TGameFixture::Game(), &GameModel::claimStands);
    if (how == "Enter")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else if (how == "Esc")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (how == "Alt+C")
        QTest::keyClick(GameChallengeForm, Qt::Key_C, Qt::AltModifier);
    else if (how == "click")
        QTest::mouseClick(ChallengeButton("CancelBitBtn"), Qt::LeftButton);
    else {
        ChooseChallenger("Yellow");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QVERIFY(!GameChallengeForm->isVisible());
    QVERIFY(TGameFixture::State() == before);
    QCOMPARE(owed.count() + stands.count(), 0);
    QCOMPARE(Game->Boxes.Shown.size(), 0);
}

void TestChallengeDialog::okWithNobodySelected()
{
    // OK without a challenger is refused every time and the dialog stays.
    OpenChallenge();
    QTest::mouseClick(ChallengeButton("OKBitBtn"), Qt::LeftButton);
    QTest::mouseClick(ChallengeButton("OKBitBtn"), Qt::LeftButton);
    QCOMPARE(Game->Boxes.Texts(), (QStringList{NotSelected, NotSelected}));
    QVERIFY(GameChallengeForm->isVisible());
    QCOMPARE(TGameFixture::Owners().at(4), QChar('2'));
}

void TestChallengeDialog::successRecoloursAndClosesAndMayBeRepeated()
{
    // A success hands the square over at once; the claim stays open to a
    // further challenge, which starts afresh.
    OpenChallenge();
    ChooseChallenger("Yellow");
    Game->Boxes.Answer({"&Yes"});
    QTest::mouseClick(ChallengeButton("OKBitBtn"), Qt::LeftButton);

    QCOMPARE(Game->Boxes.Texts(), QStringList{SuccessfulQuestion});
    QCOMPARE(Game->Boxes.Shown.first().Buttons, (QStringList{"&Yes", "&No"}));
    QVERIFY(!GameChallengeForm->isVisible());
    QCOMPARE(TGameFixture::Owners().at(4), QChar('4'));
    QCOMPARE(TGameFixture::FieldColour(5), QColor(255, 255, 0));
    QCOMPARE(TGameFixture::State().CurrentPlayer, TPlayer::Blue);

    OpenChallenge();
    QCOMPARE(GameChallengeForm->findChild<QLabel *>("Label1")->text(), QString("Green choose 5; challenge it?"));
    QVERIFY(!ListedChallenger("Yellow")->isChecked());
    QCOMPARE(QApplication::focusWidget(), ChallengeButton("CancelBitBtn"));
    ChooseChallenger("Red");
    Game->Boxes.Answer({"Enter"}); // Yes has the focus
    QTest::mouseClick(ChallengeButton("OKBitBtn"), Qt::LeftButton);
    QCOMPARE(TGameFixture::Owners().at(4), QChar('1'));
}

void TestChallengeDialog::failureByChallengerWithoutSquares_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("No") << "&No";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("question closed from its title bar") << "TitleBarClose";
}

void TestChallengeDialog::failureByChallengerWithoutSquares()
{
    // A failed challenge by someone who owns nothing just ends.
    QFETCH(QString, answer);
    OpenChallenge();
    ChooseChallenger("Blue");
    const TGameState before = TGameFixture::State();
    QSignalSpy stands(&TGameFixture::Game(), &GameModel::claimStands);
    Game->Boxes.Answer({answer});
    QTest::mouseClick(ChallengeButton("OKBitBtn"), Qt::LeftButton);

    QCOMPARE(Game->Boxes.Texts(), QStringList{SuccessfulQuestion});
    QVERIFY(!GameChallengeForm->isVisible());
    QVERIFY(!GameFailedChallengeForm->isVisible());
    QVERIFY(TGameFixture::State() == before);
    QCOMPARE(stands.count(), 1);
}

void TestChallengeDialog::failureOpensTheFailedDialog()
{
    // A failed challenge by a square owner hands over to the failed dialog.
    Give(TPlayer::Red, {20});
    OpenChallenge();
    ChooseChallenger("Red");
    Game->Boxes.Answer({"&No"});
    QTest::mouseClick(ChallengeButton("OKBitBtn"), Qt::LeftButton);

    QVERIFY(!GameChallengeForm->isVisible());
    QVERIFY(GameFailedChallengeForm->isVisible());
    QCOMPARE(GameFailedChallengeForm->TakeFrom, OwnerCodeOf(TPlayer::Red));
    QCOMPARE(GameFailedChallengeForm->Taker, OwnerCodeOf(TPlayer::Green));
}

void TestChallengeDialog::answerActsOnTheClaimAsItStandsThen_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("settled");

    QTest::newRow("New Game, Yes") << "new"
                                   << "&Yes" << false;
    QTest::newRow("Finished without a claim, Yes") << "fin"
                                                   << "&Yes" << false;
    QTest::newRow("a roll keeps the claim, Yes") << "roll"
                                                 << "&Yes" << true;
    QTest::newRow("a roll keeps the claim, No") << "roll"
                                                << "&No" << true;
    QTest::newRow("another claim, Yes") << "claim"
                                        << "&Yes" << false;
    QTest::newRow("another claim, No") << "claim"
                                       << "&No" << false;
    QTest::newRow("New Game, No") << "new"
                                  << "&No" << false;
}

void TestChallengeDialog::answerActsOnTheClaimAsItStandsThen()
{
    // The main window stays usable under the dialog. An answer settles the
    // claim the dialog named (Green's 5) only while it is still the last
    // claim; once another turn has ended, Yes and No change nothing, offer
    // no take, and leave the dialog open with its choice.
    Give(TPlayer::Yellow, {12});
    OpenChallenge();
    ChooseChallenger("Yellow");
    QFETCH(QString, meanwhile);
    QFETCH(QString, answer);
    QFETCH(bool, settled);
    if (meanwhile == "new") {
        GameForm->findChild<QAction *>("NewGameMenuItem")->trigger();
    } else if (meanwhile == "fin") {
        TGameFixture::ClickButton("FinishedSpeedButton");
    } else {
        TGameFixture::ClickButton("RollDiceSpeedButton");
        if (meanwhile == "claim")
            TGameFixture::ClickSquare(30);
    }
    QVERIFY(GameChallengeForm->isVisible());
    const QString before = TGameFixture::Owners();

    Game->Boxes.Answer({answer});
    QTest::mouseClick(ChallengeButton("OKBitBtn"), Qt::LeftButton);
    QCOMPARE(Game->Boxes.Texts(), QStringList{SuccessfulQuestion});
    QCOMPARE(GameChallengeForm->isVisible(), !settled);
    const bool takeOffered = settled && answer == "&No";
    QCOMPARE(GameFailedChallengeForm->isVisible(), takeOffered);
    QString expected = before;
    if (settled && answer == "&Yes")
        expected[4] = '4';
    QCOMPARE(TGameFixture::Owners(), expected);
    // What the board shows: square 20 is free throughout.
    const QList<QColor> shown{TGameFixture::FieldColour(20), QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255),
                              QColor(255, 255, 0)};
    for (int square : {5, 30})
        QCOMPARE(TGameFixture::FieldColour(square), shown.at(expected.at(square - 1).digitValue()));
    if (takeOffered)
        QCOMPARE(GameFailedChallengeForm->Taker, OwnerCodeOf(TPlayer::Green));
    if (!settled)
        QVERIFY(ListedChallenger("Yellow")->isChecked());
}

void TestChallengeDialog::challengeAgainOnlyBringsItToTheFront()
{
    // A second press of Challenge must not wipe a choice being made.
    OpenChallenge();
    ChooseChallenger("Blue");
    GameForm->activateWindow();
    QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    TGameFixture::ClickButton("ChallengeSpeedButton");
    QVERIFY(TGameFixture::WaitUntilActive(GameChallengeForm));
    QVERIFY(ListedChallenger("Blue")->isChecked());
    QCOMPARE(Game->Boxes.Shown.size(), 0);
}

void TestChallengeDialog::keyboardOnly()
{
    // The whole challenge can be settled from the keyboard.
    OpenChallenge();
    QTest::keyClick(GameChallengeForm, Qt::Key_P, Qt::AltModifier);
    QVERIFY(GameChallengeForm->findChild<TRadioGroup *>("PlayerRadioGroup")->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(GameChallengeForm->findChild<TRadioGroup *>("PlayerRadioGroup")->ItemIndex(), 0);
    Game->Boxes.Answer({"Enter"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // OK is the default button
    QCOMPARE(Game->Boxes.Texts(), QStringList{SuccessfulQuestion});
    QCOMPARE(TGameFixture::Owners().at(4), QChar('1'));
    QVERIFY(!GameChallengeForm->isVisible());

    OpenChallenge();
    QTest::keyClick(GameChallengeForm, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(Game->Boxes.Texts().last(), NotSelected);
}

void TestChallengeDialog::arrowsChooseTheChallenger_data()
{
    QTest::addColumn<QList<int>>("arrows");
    QTest::addColumn<int>("chosen"); // index in the list: the left column top down, then the right

    QTest::newRow("none") << QList<int>{} << -1;
    QTest::newRow("down") << QList<int>{Qt::Key_Down} << 1;
    QTest::newRow("down, up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0;
    QTest::newRow("right") << QList<int>{Qt::Key_Right} << 2;
}

void TestChallengeDialog::arrowsChooseTheChallenger()
{
    // As in the desktop's own radio groups, an arrow chooses the name it
    // moves to, so that Alt+P, an arrow and Enter settle who challenged;
    // reaching the list chooses nobody, and Cancel still has the focus first.
    QFETCH(QList<int>, arrows);
    QFETCH(int, chosen);
    OpenChallenge();
    QCOMPARE(QApplication::focusWidget(), GameChallengeForm->findChild<QWidget *>("CancelBitBtn"));
    QTest::keyClick(GameChallengeForm, Qt::Key_P, Qt::AltModifier);
    for (int arrow : arrows)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(arrow));
    auto *group = GameChallengeForm->findChild<TRadioGroup *>("PlayerRadioGroup");
    QCOMPARE(group->ItemIndex(), chosen);
    if (chosen >= 0)
        QCOMPARE(QApplication::focusWidget(), group->Item(chosen));
}

void TestChallengeDialog::boardKeysDoNotReachThroughTheDialog()
{
    // R, F and C belong to the board only while the board is the active window.
    OpenChallenge();
    const TGameState before = TGameFixture::State();
    QTest::keyClicks(GameChallengeForm, "rf");
    QTest::keyClick(GameChallengeForm, Qt::Key_R, Qt::AltModifier);
    QVERIFY(TGameFixture::State() == before);
    QVERIFY(GameChallengeForm->isVisible());
}

QTEST_MAIN(TestChallengeDialog)
#include "tst_challengedialog.moc"
