// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"
#include "Gamechal.h"
#include "access/announcer.h"
#include "board/boardcursor.h"
#include "board/gameboard.h"
#include "board/squarepanel.h"
#include "challenges.h"
#include "gamefixture.h"
#include "gamekeys.h"
#include "help/application.h"
#include "language/ruletexts.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QToolTip>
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

// A square's Claim action, as a screen reader presses it; the claim
// follows the press.
void PressByScreenReader(int square)
{
    QAccessible::queryAccessibleInterface(GameForm->Board()->Panel(square))->actionInterface()->doAction("Claim");
    QCoreApplication::processEvents();
}

// Presses keys named in a row: "r", "f" and "c" for the buttons, "enter",
// "space", "tab", "left", "right", "up", "down" and "shift", and digits
// typed at once ("12"); "click:N" clicks square N with the mouse and
// "press:N" presses it as a screen reader does.
void Press(const QString &keys)
{
    const QMap<QString, Qt::Key> named{{"r", Qt::Key_R},          {"f", Qt::Key_F},         {"c", Qt::Key_C},
                                       {"enter", Qt::Key_Return}, {"space", Qt::Key_Space}, {"left", Qt::Key_Left},
                                       {"right", Qt::Key_Right},  {"up", Qt::Key_Up},       {"down", Qt::Key_Down},
                                       {"shift", Qt::Key_Shift},  {"tab", Qt::Key_Tab}};
    for (const QString &key : keys.split(' ', Qt::SkipEmptyParts)) {
        if (named.contains(key))
            Key(named.value(key));
        else if (key.startsWith("click:"))
            TGameFixture::ClickSquare(key.section(':', 1).toInt());
        else if (key.startsWith("press:"))
            PressByScreenReader(key.section(':', 1).toInt());
        else
            Type(key);
    }
}

// The state report F2 shows now, a line a list item.
QStringList StateLines(TMessageBoxes &boxes)
{
    boxes.Answer({"Esc"});
    Key(Qt::Key_F2);
    const QStringList texts = boxes.Texts();
    return texts.isEmpty() ? QStringList() : texts.back().split('\n');
}

// The last news a screen reader was told, as the notice that said it.
QString Heard()
{
    return GameForm->findChild<TAnnouncer *>()->LastSaid();
}

int FocusedSquare()
{
    for (int n = 1; n <= SquareCount; ++n) {
        if (QAccessible::queryAccessibleInterface(GameForm->Board()->Panel(n))->state().focused)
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
    void anotherKeyOrAClaimForgetsAWaitingDigit_data();
    void anotherKeyOrAClaimForgetsAWaitingDigit();
    void stateKeyShowsTheWholeState();
    void stateKeySaysNoRollYetAndTheLastClaim_data();
    void stateKeySaysNoRollYetAndTheLastClaim();
    void startUpSaysWhoIsToPlay();
    void keysThatDoNothingSaySo_data();
    void keysThatDoNothingSaySo();
    void aScreenReadersPressAnswersAtOnce();
    void aFailedChallengeWithNothingToTakeSaysTheClaimStands();
    void stateKeyAndExitWorkInTheDialogs();
    void squaresNameTheirOwnerInATooltip();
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
    QVERIFY(!GameForm->Board()->CursorShown());
    Key(Qt::Key_R); // the buttons' keys do not call the cursor up
    QVERIFY(!GameForm->Board()->CursorShown());
    Key(Qt::Key_Left); // the first arrow shows where it is
    QVERIFY(GameForm->Board()->CursorShown());
    QCOMPARE(GameForm->Board()->CursorSquare(), 1);
    QCOMPARE(Cursor()->geometry(), GameForm->Board()->Panel(1)->geometry().adjusted(-3, -3, 3, 3));
    Key(Qt::Key_Left);
    QCOMPARE(GameForm->Board()->CursorSquare(), 2);
    QVERIFY(GameForm->grab().toImage() != before);
    // The window keeps the keyboard: no control took it.
    QCOMPARE(QApplication::focusWidget(), GameForm);
}

void TestKeyboardPlay::claimWithKeysAsWithTheMouse_data()
{
    QTest::addColumn<QString>("keys"); // as Press() reads them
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
    Press(keys);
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
    long long now = 0;
    GameForm->Board()->SetKeyClock([&now] { return now; });
    Type("12");
    QCOMPARE(GameForm->Board()->CursorSquare(), 12);
    Type("1");
    now += TTypedSquare::JoinWithinMs;
    Type("2");
    QCOMPARE(GameForm->Board()->CursorSquare(), 12);
    Type("1");
    now += TTypedSquare::JoinWithinMs + 1;
    Type("2");
    QCOMPARE(GameForm->Board()->CursorSquare(), 2);
}

void TestKeyboardPlay::clickHidesNewGameKeeps()
{
    // The mouse puts the cursor away; New Game leaves it where it was.
    Type("30");
    QVERIFY(GameForm->Board()->CursorShown());
    GameForm->findChild<QAction *>("NewGameMenuItem")->trigger();
    QVERIFY(GameForm->Board()->CursorShown());
    QCOMPARE(GameForm->Board()->CursorSquare(), 30);
    QCOMPARE(Cursor()->geometry(), GameForm->Board()->Panel(30)->geometry().adjusted(-3, -3, 3, 3));
    TGameFixture::ClickSquare(5); // refused before a roll, and the cursor goes
    QVERIFY(!GameForm->Board()->CursorShown());
    Key(Qt::Key_Down);
    QCOMPARE(GameForm->Board()->CursorSquare(), 30);
    QTest::mouseClick(GameForm->centralWidget(), Qt::LeftButton, {}, QPoint(330, 140));
    QVERIFY(!GameForm->Board()->CursorShown());
}

void TestKeyboardPlay::squaresAreButtonsWithAClaimAction()
{
    // A screen reader finds each square as a button it can press: its
    // "Claim" action claims the square as a click does.
    QAccessibleInterface *square = QAccessible::queryAccessibleInterface(GameForm->Board()->Panel(7));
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
    QTRY_COMPARE(TGameFixture::Owners().at(6), QChar('1'));
    QCOMPARE(square->text(QAccessible::Name), QString("Square 7, Red"));
    actions->doAction("Claim"); // Green has not rolled
    QTRY_COMPARE(Game->Boxes.Texts(), QStringList{RollFirstMessage()});

    QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    Type("7");
    QVERIFY(square->state().focused);
    QVERIFY(!QAccessible::queryAccessibleInterface(GameForm->Board()->Panel(8))->state().focused);
}

void TestKeyboardPlay::screenReaderFollowsTheCursorAndHearsTheGame()
{
    // The square under the cursor is the one in focus; a roll tells the
    // three values, a claim its square and owner, and every change of turn
    // whose turn it is, through a notice whatever has the focus. (What Orca
    // says of them is checked in the real-window test with Orca.)
    Key(Qt::Key_R);
    QTRY_COMPARE(Heard(), QString("Rolled 2, 5 and 1."));
    QCOMPARE(FocusedSquare(), 0);
    Type("7");
    QCOMPARE(FocusedSquare(), 7);
    Key(Qt::Key_Left);
    QCOMPARE(FocusedSquare(), 8);
    Key(Qt::Key_Return);
    QTRY_COMPARE(Heard(), QString("Red claims square 8. Green to play."));
    QCOMPARE(QAccessible::queryAccessibleInterface(GameForm->Board()->Panel(8))->text(QAccessible::Name),
             QString("Square 8, Red"));
    Key(Qt::Key_F);
    QTRY_COMPARE(Heard(), QString("Blue to play."));
    TGameFixture::ClickSquare(3); // the mouse puts the cursor away
    QCOMPARE(FocusedSquare(), 0);
    Key(Qt::Key_F);
    QTRY_COMPARE(Heard(), QString("Yellow to play."));
    // A challenge settled says whose turn it is still.
    Key(Qt::Key_F);
    Key(Qt::Key_R);
    TGameFixture::ClickSquare(9);
    OpenChallenge();
    ChooseChallenger("Blue");
    Game->Boxes.Answer({"&Yes"});
    QTest::mouseClick(DialogButton(GameChallengeForm, "OKBitBtn"), Qt::LeftButton);
    QCOMPARE(TGameFixture::Owners().at(8), QChar('3'));
    // Said once the board has the keyboard back.
    QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    QTRY_COMPARE(Heard(), QString("Square 9 goes to Blue. Green to play."));
    GameForm->findChild<QAction *>("NewGameMenuItem")->trigger();
    QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    QTRY_COMPARE(Heard(), QString("New game: every square is free. Red to play."));
}

void TestKeyboardPlay::anotherKeyOrAClaimForgetsAWaitingDigit_data()
{
    QTest::addColumn<QString>("keys"); // as Press() reads them
    QTest::addColumn<int>("square");

    QTest::newRow("1 2 is 12") << "1 2" << 12;
    QTest::newRow("a claim between") << "r 1 space 2" << 2;
    QTest::newRow("a claim by the mouse between") << "r 1 click:5 2" << 2;
    QTest::newRow("a claim by a screen reader between") << "r 1 press:5 2" << 2;
    QTest::newRow("an arrow between") << "1 left 2" << 2;
    QTest::newRow("a button's key between") << "1 f 2" << 2;
    QTest::newRow("Shift alone does not") << "1 shift 2" << 12;
}

void TestKeyboardPlay::anotherKeyOrAClaimForgetsAWaitingDigit()
{
    // A digit waits for a second one only until something else is done:
    // after "1" and a claim of square 1, "2" is square 2, not 12.
    QFETCH(QString, keys);
    QFETCH(int, square);
    Press(keys);
    QCOMPARE(GameForm->Board()->CursorSquare(), square);
}

void TestKeyboardPlay::stateKeyShowsTheWholeState()
{
    // F2 says everything again, in a box a screen reader reads out and a
    // player who cannot tell the colours apart can read: the dice, whose
    // turn it is, each colour's squares and how many are free.
    Press("r 7 enter f r 12 enter f r 30 enter r");
    Game->Boxes.Answer({"Esc"});
    Key(Qt::Key_F2);
    QCOMPARE(Game->Boxes.Texts(), QStringList{QStringLiteral("The dice show 2, 5 and 1.\n"
                                                             "Green to play, and has rolled.\n"
                                                             "Red claimed square 30 last; it can no longer "
                                                             "be challenged.\n"
                                                             "Red holds 2 squares: 7 and 30.\n"
                                                             "Green holds no square.\n"
                                                             "Blue holds square 12.\n"
                                                             "Yellow holds no square.\n"
                                                             "33 squares are free.")});
    QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    QCOMPARE(GameForm->Board()->CursorSquare(), 30); // nothing else changed
}

void TestKeyboardPlay::stateKeySaysNoRollYetAndTheLastClaim_data()
{
    QTest::addColumn<QString>("keys"); // as Press() reads them
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("said");

    QTest::newRow("no roll yet") << "" << 0 << "No roll yet.";
    QTest::newRow("the dice once rolled") << "r f" << 0 << "The dice show 2, 5 and 1.";
    QTest::newRow("no claim yet") << "" << 2 << "There is no claim to challenge.";
    QTest::newRow("a claim that may be challenged")
        << "r 7 enter" << 2 << "Red claimed square 7 last; it may still be challenged.";
    QTest::newRow("a claim after the next roll")
        << "r 7 enter r" << 2 << "Red claimed square 7 last; it can no longer be challenged.";
    QTest::newRow("a pass since the claim") << "r 7 enter f" << 2 << "There is no claim to challenge.";
}

void TestKeyboardPlay::stateKeySaysNoRollYetAndTheLastClaim()
{
    // A player who cannot see the board asks what a challenge would
    // dispute before pressing Challenge, and hears no dice before a roll:
    // the faces shown at the start are no roll.
    QFETCH(QString, keys);
    QFETCH(int, line);
    QFETCH(QString, said);
    Press(keys);
    const QStringList lines = StateLines(Game->Boxes);
    QVERIFY(lines.size() > line);
    QCOMPARE(lines.at(line), said);
}

void TestKeyboardPlay::startUpSaysWhoIsToPlay()
{
    // Before anyone presses a key, a listener hears whose turn it is.
    QTRY_COMPARE(Heard(), QString("Red to play."));
}

void TestKeyboardPlay::keysThatDoNothingSaySo_data()
{
    QTest::addColumn<QString>("keys"); // as Press() reads them
    QTest::addColumn<QString>("said");

    const QString howTo = "No square chosen: type its number or use the arrows.";
    QTest::newRow("a lone 0") << "0"
                              << "There is no square 0.";
    QTest::newRow("an arrow off the board") << "1 down"
                                            << "Edge of the board.";
    QTest::newRow("the square in the frame again") << "7 7"
                                                   << "Square 7, free";
    QTest::newRow("Enter with no frame") << "enter" << howTo;
    QTest::newRow("Space with no frame") << "space" << howTo;
    QTest::newRow("Tab with no frame") << "tab" << howTo;
    QTest::newRow("Tab with a frame") << "7 tab"
                                      << "Square 7, free";
}

void TestKeyboardPlay::keysThatDoNothingSaySo()
{
    // A key that leaves the board as it was says so, where silence would
    // leave a listener unsure that it was heard at all.
    QFETCH(QString, keys);
    QFETCH(QString, said);
    QTRY_COMPARE(Heard(), QString("Red to play."));
    Press(keys);
    QTRY_COMPARE(Heard(), said);
    QCOMPARE(TGameFixture::Owners(), QString(SquareCount, '0'));
}

void TestKeyboardPlay::aScreenReadersPressAnswersAtOnce()
{
    // A screen reader waits for its press to be answered: a press that
    // opens a message box must answer before the box opens, as Qt's own
    // buttons do, or the reader hangs until the box is closed.
    const auto press = [](QWidget *control) {
        QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(control)->actionInterface();
        actions->doAction(actions->actionNames().constFirst());
    };
    QWidget *roll = GameForm->findChild<QWidget *>("RollDiceSpeedButton");
    press(GameForm->Board()->Panel(7)); // before the roll: a message box
    QVERIFY(Game->Boxes.Texts().isEmpty());
    QTRY_COMPARE(Game->Boxes.Texts(), QStringList{RollFirstMessage()});
    press(roll);
    QTRY_COMPARE(TGameFixture::Faces(), (QList<int>{2, 5, 1}));
    press(roll); // a second roll: a message box
    QCOMPARE(Game->Boxes.Texts().size(), 1);
    QTRY_COMPARE(Game->Boxes.Texts(), (QStringList{RollFirstMessage(), CannotRollTwiceMessage()}));
}

void TestKeyboardPlay::aFailedChallengeWithNothingToTakeSaysTheClaimStands()
{
    // A challenger who holds nothing loses nothing, and no window opens:
    // a listener still hears how it ended and whose turn it is.
    TGameFixture::RedClaims(8);
    OpenChallenge();
    ChooseChallenger("Blue");
    Game->Boxes.Answer({"&No"});
    QTest::mouseClick(DialogButton(GameChallengeForm, "OKBitBtn"), Qt::LeftButton);
    QVERIFY(!GameChallengeForm->isVisible());
    QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    QTRY_COMPARE(Heard(), QString("The challenge failed; the claim stands. Green to play."));
    QCOMPARE(TGameFixture::Owners().at(7), QChar('1'));
}

void TestKeyboardPlay::stateKeyAndExitWorkInTheDialogs()
{
    // F2 tells the state and Alt+X ends the game from the challenge
    // window too, where a player asks what is being disputed.
    TGameFixture::RedClaims(8);
    OpenChallenge();
    QVERIFY(TGameFixture::WaitUntilActive(GameChallengeForm));
    Game->Boxes.Answer({"Esc"});
    QTest::keyClick(GameChallengeForm->focusWidget(), Qt::Key_F2);
    QCOMPARE(Game->Boxes.Texts().size(), 1);
    QVERIFY(Game->Boxes.Texts().constFirst().contains("Red claimed square 8 last; it may still be challenged."));
    QVERIFY(GameChallengeForm->isVisible());
    auto *keys = GameChallengeForm->findChild<TGameKeys *>();
    QVERIFY(keys);
    QSignalSpy exits(keys, &TGameKeys::exitAsked);
    QTest::keyClick(GameChallengeForm->focusWidget(), Qt::Key_X, Qt::AltModifier);
    QCOMPARE(exits.size(), 1);

    // The help window, over the board, answers F2 too.
    TGameFixture::Program().HelpFile = "TALYROLL.HLP";
    GameForm->findChild<QAction *>("RulesMenuItem")->trigger();
    TGameFixture::Program().HelpFile.clear();
    QWidget *help = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("THelpViewer") && window->isVisible())
            help = window;
    }
    QVERIFY(help);
    QVERIFY(TGameFixture::WaitUntilActive(help));
    Game->Boxes.Answer({"Esc"});
    QTest::keyClick(help->focusWidget() ? help->focusWidget() : help, Qt::Key_F2);
    QCOMPARE(Game->Boxes.Texts().size(), 2);
    QVERIFY(Game->Boxes.Texts().constLast().startsWith("The dice show 2, 5 and 1."));
}

void TestKeyboardPlay::squaresNameTheirOwnerInATooltip()
{
    // Resting the pointer on a square shows its owner in words.
    Press("r 8 enter");
    QHelpEvent help(QEvent::ToolTip, QPoint(8, 8), GameForm->Board()->Panel(8)->mapToGlobal(QPoint(8, 8)));
    QApplication::sendEvent(GameForm->Board()->Panel(8), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Square 8, Red"));
    QToolTip::hideText();
    // A screen reader hears the name once: the tooltip is no description.
    QCOMPARE(QAccessible::queryAccessibleInterface(GameForm->Board()->Panel(8))->text(QAccessible::Description),
             QString());
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
