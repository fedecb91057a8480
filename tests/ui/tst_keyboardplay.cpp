// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"
#include "Gamechal.h"
#include "boardcursor.h"
#include "challenges.h"
#include "gamefixture.h"
#include "ruletexts.h"
#include "squarepanel.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QtTest>

#include <optional>

namespace {

// The board's keyboard cursor, or null when there is none.
TBoardCursor *Cursor()
{
    return GameForm->findChild<TBoardCursor *>();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(GameForm, key, modifiers);
}

void Type(const QString &digits)
{
    QTest::keyClicks(GameForm, digits);
}

// What a screen reader hears last from the object it follows: the square
// under the cursor, or else the window; and which square it has in focus.
QString Heard()
{
    QWidget *followed = GameForm->CursorShown() ? static_cast<QWidget *>(GameForm->Panel(GameForm->CursorSquare()))
                                                : static_cast<QWidget *>(GameForm);
    return QAccessible::queryAccessibleInterface(followed)->text(QAccessible::Description);
}

int FocusedSquare()
{
    for (int n = 1; n <= SquareCount; ++n) {
        if (QAccessible::queryAccessibleInterface(GameForm->Panel(n))->state().focused)
            return n;
    }
    return 0;
}

} // namespace

class TestKeyboardPlay : public QObject {
    Q_OBJECT

private slots:
    void init() { Game.emplace(); }
    void cleanup() { Game.reset(); }

    void cursorUnseenUntilAKeyMovesIt();
    void claimWithKeysAsWithTheMouse_data();
    void claimWithKeysAsWithTheMouse();
    void aSecondDigitJoinsOnlySoonAfter();
    void clickHidesNewGameKeeps();
    void squaresAreButtonsWithAClaimAction();
    void screenReaderFollowsTheCursorAndHearsTheGame();

private:
    std::optional<TGameFixture> Game;
};

void TestKeyboardPlay::cursorUnseenUntilAKeyMovesIt()
{
    // The board looks as it always did until a player reaches for the keys.
    const QImage before = GameForm->grab().toImage();
    QVERIFY(!GameForm->CursorShown());
    Key(Qt::Key_R); // the buttons' keys do not call the cursor up
    QVERIFY(!GameForm->CursorShown());
    Key(Qt::Key_Left); // the first arrow shows where it is
    QVERIFY(GameForm->CursorShown());
    QCOMPARE(GameForm->CursorSquare(), 1);
    QCOMPARE(Cursor()->geometry(), GameForm->Panel(1)->geometry().adjusted(-3, -3, 3, 3));
    Key(Qt::Key_Left);
    QCOMPARE(GameForm->CursorSquare(), 2);
    QVERIFY(GameForm->grab().toImage() != before);
    // The window keeps the keyboard: no control took it.
    QCOMPARE(QApplication::focusWidget(), GameForm);
}

void TestKeyboardPlay::claimWithKeysAsWithTheMouse_data()
{
    QTest::addColumn<QString>("keys"); // digits typed, then "enter" or "space"
    QTest::addColumn<QString>("owners");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("roll, 7, Enter") << "r 7 enter"
                                    << "7:1" << QStringList();
    QTest::newRow("roll, 12, Space") << "r 12 space"
                                     << "12:1" << QStringList();
    QTest::newRow("before the roll") << "7 enter"
                                     << "" << QStringList{RollFirstMessage()};
    QTest::newRow("a taken square") << "r 7 enter r 7 enter"
                                    << "7:1" << QStringList{AlreadyTakenMessage(OwnerCodeOf(TPlayer::Red))};
    QTest::newRow("Enter with no cursor does nothing") << "r enter"
                                                       << "" << QStringList();
}

void TestKeyboardPlay::claimWithKeysAsWithTheMouse()
{
    // Enter or Space on the square under the cursor is a click on it: the
    // same claim, the same refusals with the same messages.
    QFETCH(QString, keys);
    QFETCH(QString, owners);
    QFETCH(QStringList, messages);
    for (const QString &key : keys.split(' ')) {
        if (key == "r")
            Key(Qt::Key_R);
        else if (key == "enter")
            Key(Qt::Key_Return);
        else if (key == "space")
            Key(Qt::Key_Space);
        else {
            QTest::qWait(int(TTypedSquare::JoinWithinMs) + 50); // a fresh number
            Type(key);
        }
    }
    QString expected(SquareCount, '0');
    if (!owners.isEmpty())
        expected[owners.section(':', 0, 0).toInt() - 1] = owners.section(':', 1).at(0);
    QCOMPARE(TGameFixture::Owners(), expected);
    QCOMPARE(Game->Boxes.Texts(), messages);
    if (!owners.isEmpty())
        QCOMPARE(TGameFixture::FieldColour(owners.section(':', 0, 0).toInt()), QColor(255, 0, 0));
}

void TestKeyboardPlay::aSecondDigitJoinsOnlySoonAfter()
{
    // "1" then "2" at once is square 12; a moment later it is square 2.
    Type("12");
    QCOMPARE(GameForm->CursorSquare(), 12);
    Type("1");
    QTest::qWait(int(TTypedSquare::JoinWithinMs) + 100);
    Type("2");
    QCOMPARE(GameForm->CursorSquare(), 2);
}

void TestKeyboardPlay::clickHidesNewGameKeeps()
{
    // The mouse puts the cursor away; New Game leaves it where it was.
    Type("30");
    QVERIFY(GameForm->CursorShown());
    GameForm->findChild<QAction *>("NewGameMenuItem")->trigger();
    QVERIFY(GameForm->CursorShown());
    QCOMPARE(GameForm->CursorSquare(), 30);
    QCOMPARE(Cursor()->geometry(), GameForm->Panel(30)->geometry().adjusted(-3, -3, 3, 3));
    TGameFixture::ClickSquare(5); // refused before a roll, and the cursor goes
    QVERIFY(!GameForm->CursorShown());
    Key(Qt::Key_Down);
    QCOMPARE(GameForm->CursorSquare(), 30);
    QTest::mouseClick(GameForm->centralWidget(), Qt::LeftButton, {}, QPoint(330, 140));
    QVERIFY(!GameForm->CursorShown());
}

void TestKeyboardPlay::squaresAreButtonsWithAClaimAction()
{
    // A screen reader finds each square as a button it can press: its
    // "Claim" action claims the square as a click does.
    QAccessibleInterface *square = QAccessible::queryAccessibleInterface(GameForm->Panel(7));
    QVERIFY(square);
    QCOMPARE(square->role(), QAccessible::Button);
    QCOMPARE(square->text(QAccessible::Name), QString("Square 7, free"));
    QVERIFY(square->state().focusable);
    QVERIFY(!square->state().focused);
    QAccessibleActionInterface *actions = square->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{"Claim"});
    QCOMPARE(actions->localizedActionName("Claim"), QString("Claim"));
    Key(Qt::Key_R);
    actions->doAction("Claim");
    QCOMPARE(TGameFixture::Owners().at(6), QChar('1'));
    QCOMPARE(square->text(QAccessible::Name), QString("Square 7, Red"));
    actions->doAction("Claim"); // Green has not rolled
    QCOMPARE(Game->Boxes.Texts(), QStringList{RollFirstMessage()});

    QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    Type("7");
    QVERIFY(square->state().focused);
    QVERIFY(!QAccessible::queryAccessibleInterface(GameForm->Panel(8))->state().focused);
}

void TestKeyboardPlay::screenReaderFollowsTheCursorAndHearsTheGame()
{
    // The square under the cursor is the one in focus; a roll tells the
    // three values and every change of turn whose turn it is, on the object
    // the screen reader follows. (The events that carry them to it are
    // checked through AT-SPI in the real-window test.)
    Key(Qt::Key_R);
    QCOMPARE(Heard(), QString("Rolled 2, 5 and 1."));
    QCOMPARE(FocusedSquare(), 0);
    Type("7");
    QCOMPARE(FocusedSquare(), 7);
    Key(Qt::Key_Left);
    QCOMPARE(FocusedSquare(), 8);
    Key(Qt::Key_Return);
    QCOMPARE(Heard(), QString("Green to play."));
    QCOMPARE(QAccessible::queryAccessibleInterface(GameForm->Panel(8))->text(QAccessible::Name),
             QString("Square 8, Red"));
    Key(Qt::Key_F);
    QCOMPARE(Heard(), QString("Blue to play."));
    TGameFixture::ClickSquare(3); // the mouse puts the cursor away
    QCOMPARE(FocusedSquare(), 0);
    Key(Qt::Key_F);
    QCOMPARE(Heard(), QString("Yellow to play."));
    // A challenge settled says whose turn it is still.
    Key(Qt::Key_F);
    Key(Qt::Key_R);
    TGameFixture::ClickSquare(9);
    OpenChallenge();
    ChooseChallenger("Blue");
    Game->Boxes.Answer({"&Yes"});
    QTest::mouseClick(DialogButton(GameChallengeForm, "OKBitBtn"), Qt::LeftButton);
    QCOMPARE(TGameFixture::Owners().at(8), QChar('3'));
    QCOMPARE(Heard(), QString("Green to play."));
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
