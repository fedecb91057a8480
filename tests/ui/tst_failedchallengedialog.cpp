// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"
#include "Gamechal.h"
#include "Gamefail.h"
#include "board/squarepanel.h"
#include "challenges.h"
#include "gamefixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <optional>

namespace {

const QString SelectNumber = "Please select a number in the drop down list.";

QComboBox *NumberBox()
{
    return GameFailedChallengeForm->findChild<QComboBox *>("NumberComboBox");
}

QPushButton *Button(const char *name)
{
    return DialogButton(GameFailedChallengeForm, name);
}

void ClickIntoNumberBox()
{
    QTest::mouseClick(NumberBox()->lineEdit(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), NumberBox());
}

void Type(const QString &text)
{
    NumberBox()->lineEdit()->selectAll();
    QTest::keyClick(NumberBox()->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(NumberBox()->lineEdit(), text);
}

QStringList ListItems()
{
    QStringList items;
    for (int i = 0; i < NumberBox()->count(); ++i)
        items << NumberBox()->itemText(i);
    return items;
}

} // namespace

class TestFailedChallengeDialog : public QObject {
    Q_OBJECT

private slots:
    void init() { Game.emplace(); }
    void cleanup() { Game.reset(); }

    void contentsAtOpening_data();
    void contentsAtOpening();
    void validationSequence();
    void eachOpeningStartsUnchecked();
    void enterInsteadOfTheSecondClickIsRefused();
    void choosingFromTheListTakesAtOnce();
    void typedNumbers_data();
    void typedNumbers();
    void dismissWithoutTake_data();
    void dismissWithoutTake();
    void secondFailureOnlyBringsItToTheFront();
    void takeChecksOwnershipAtTheMomentOfTheTake();
    void labelAcceleratorMovesTheFocus();
    void takeByKeyboardAlone_data();
    void takeByKeyboardAlone();

private:
    std::optional<TGameFixture> Game;
};

void TestFailedChallengeDialog::contentsAtOpening_data()
{
    QTest::addColumn<TPlayer>("claimer");
    QTest::addColumn<TPlayer>("challenger");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("Blue challenged Red") << TPlayer::Red << TPlayer::Blue << "&Red, select a number to take from Blue."
                                         << QColor(255, 0, 0);
    QTest::newRow("Green challenged Yellow")
        << TPlayer::Yellow << TPlayer::Green << "&Yellow, select a number to take from Green." << QColor(255, 255, 0);
}

void TestFailedChallengeDialog::contentsAtOpening()
{
    // The taker is named in their colour, the challenger's squares are offered
    // lowest first, and Enter at once cancels.
    QFETCH(TPlayer, claimer);
    QFETCH(TPlayer, challenger);
    QFETCH(QString, label);
    QFETCH(QColor, colour);
    Give(challenger, {30, 4, 12});
    FailChallenge(*Game, claimer, challenger);

    QCOMPARE(GameFailedChallengeForm->windowTitle(), QString("Game: Challenge Failed"));
    QCOMPARE(GameFailedChallengeForm->size(), QSize(268, 158));
    QVERIFY(GameFailedChallengeForm->windowFlags() & Qt::WindowSystemMenuHint);
    auto *text = GameFailedChallengeForm->findChild<QLabel *>("Label1");
    QCOMPARE(text->text(), label);
    // A screen reader says the question as the window opens: the label
    // belongs to the number box, so the window carries it as its description.
    QCOMPARE(QAccessible::queryAccessibleInterface(GameFailedChallengeForm)->text(QAccessible::Description),
             QString(label).remove('&'));
    QCOMPARE(text->palette().color(text->foregroundRole()), colour);
    // The whole text shows, above the number box.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    QVERIFY(text->geometry().bottom() < NumberBox()->y());
    QCOMPARE(ListItems(), (QStringList{"4", "12", "30"}));
    QCOMPARE(NumberBox()->currentText(), QString("4"));
    QCOMPARE(GameFailedChallengeForm->Taker, OwnerCodeOf(claimer));
    QCOMPARE(GameFailedChallengeForm->TakeFrom, OwnerCodeOf(challenger));
    QVERIFY(!GameFailedChallengeForm->NumberValid);
    QCOMPARE(QApplication::focusWidget(), Button("CloseBitBtn"));

    const QString before = TGameFixture::Owners();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!GameFailedChallengeForm->isVisible());
    QCOMPARE(TGameFixture::Owners(), before);
}

void TestFailedChallengeDialog::validationSequence()
{
    // OK at once is refused because nothing was checked yet; the refusal puts
    // the focus in the number box, so the next click on OK checks and takes.
    Give(TPlayer::Blue, {4, 12, 30});
    FailChallenge(*Game, TPlayer::Red, TPlayer::Blue);

    QTest::mouseClick(Button("OKBitBtn"), Qt::LeftButton);
    QCOMPARE(Game->Boxes.Texts(), QStringList{SelectNumber});
    QVERIFY(GameFailedChallengeForm->isVisible());
    QVERIFY(TGameFixture::WaitUntilActive(GameFailedChallengeForm));
    QCOMPARE(QApplication::focusWidget(), NumberBox());

    QTest::mouseClick(Button("OKBitBtn"), Qt::LeftButton);
    QCOMPARE(Game->Boxes.Shown.size(), 1);
    QVERIFY(!GameFailedChallengeForm->isVisible());
    QCOMPARE(TGameFixture::State().Owners[4], OwnerCodeOf(TPlayer::Red));
    QCOMPARE(TGameFixture::FieldColour(4), QColor(255, 0, 0));
}

void TestFailedChallengeDialog::eachOpeningStartsUnchecked()
{
    // A number checked during one failed challenge says nothing about the
    // next: the first OK of a later opening is refused like the first ever.
    Give(TPlayer::Blue, {4, 12});
    FailChallenge(*Game, TPlayer::Red, TPlayer::Blue);
    ClickIntoNumberBox();
    QTest::keyClick(NumberBox()->lineEdit(), Qt::Key_Tab);
    QVERIFY(GameFailedChallengeForm->NumberValid);
    QTest::mouseClick(Button("CloseBitBtn"), Qt::LeftButton);
    GameForm->activateWindow();
    QVERIFY(TGameFixture::WaitUntilActive(GameForm));

    FailChallenge(*Game, TPlayer::Yellow, TPlayer::Blue, 8);
    const QString before = TGameFixture::Owners();
    QTest::mouseClick(Button("OKBitBtn"), Qt::LeftButton);
    QCOMPARE(Game->Boxes.Texts(), QStringList{SelectNumber});
    QVERIFY(GameFailedChallengeForm->isVisible());
    QCOMPARE(TGameFixture::Owners(), before);
}

void TestFailedChallengeDialog::enterInsteadOfTheSecondClickIsRefused()
{
    // Enter presses OK but leaves the focus in the box, so nothing was checked.
    Give(TPlayer::Blue, {4, 12, 30});
    FailChallenge(*Game, TPlayer::Red, TPlayer::Blue);
    QTest::mouseClick(Button("OKBitBtn"), Qt::LeftButton);
    QVERIFY(TGameFixture::WaitUntilActive(GameFailedChallengeForm));

    QCOMPARE(QApplication::focusWidget(), NumberBox());
    QTest::keyClick(NumberBox(), Qt::Key_Return);
    QVERIFY(TGameFixture::WaitUntilActive(GameFailedChallengeForm));
    QCOMPARE(QApplication::focusWidget(), NumberBox());
    QTest::keyClick(GameFailedChallengeForm, Qt::Key_O, Qt::AltModifier);
    QVERIFY(TGameFixture::WaitUntilActive(GameFailedChallengeForm));
    QCOMPARE(Game->Boxes.Texts(), (QStringList{SelectNumber, SelectNumber, SelectNumber}));
    QCOMPARE(QApplication::focusWidget(), NumberBox());
    QCOMPARE(TGameFixture::State().Owners[4], OwnerCodeOf(TPlayer::Blue));
}

void TestFailedChallengeDialog::choosingFromTheListTakesAtOnce()
{
    // Opening the list puts the focus in the box; clicking OK then checks the
    // chosen number and takes it at the first press.
    Give(TPlayer::Blue, {4, 12, 30});
    FailChallenge(*Game, TPlayer::Red, TPlayer::Blue);
    // The list is built when it is first opened, not with the window.
    QVERIFY(!NumberBox()->findChild<QAbstractItemView *>());
    // A click on the box's arrow opens the list.
    QTest::mousePress(NumberBox(), Qt::LeftButton, {}, QPoint(NumberBox()->width() - 6, NumberBox()->height() / 2));
    QAbstractItemView *list = NumberBox()->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // Drawn as an editable box's list, not as a menu.
    QCOMPARE(list->itemDelegate()->metaObject()->className(), "QComboBoxDelegate");
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(NumberBox()->currentText(), QString("30"));
    QVERIFY(TGameFixture::WaitUntilActive(GameFailedChallengeForm));
    QVERIFY(!GameFailedChallengeForm->NumberValid);

    QTest::mouseClick(Button("OKBitBtn"), Qt::LeftButton);
    QCOMPARE(Game->Boxes.Shown.size(), 0);
    QCOMPARE(TGameFixture::State().Owners[30], OwnerCodeOf(TPlayer::Red));
    QVERIFY(!GameFailedChallengeForm->isVisible());
}

void TestFailedChallengeDialog::typedNumbers_data()
{
    QTest::addColumn<bool>("checkedBefore"); // "4" was checked by leaving the box
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("press");   // "click" OK, or "enter"
    QTest::addColumn<QString>("outcome"); // "took N", "refused", "closed"

    // Blue owns 1, 4, 12 and 30; Red owns 7.
    QTest::newRow("one of the squares") << false << "12"
                                        << "click"
                                        << "took 12";
    QTest::newRow("blanks before") << false << "  12"
                                   << "click"
                                   << "took 12";
    QTest::newRow("plus sign") << false << "+12"
                               << "click"
                               << "took 12";
    QTest::newRow("the taker's own square") << false << "7"
                                            << "click"
                                            << "refused";
    QTest::newRow("a free square") << false << "20"
                                   << "click"
                                   << "refused";
    QTest::newRow("99, nothing checked") << false << "99"
                                         << "click"
                                         << "refused";
    QTest::newRow("abc, nothing checked") << false << "abc"
                                          << "click"
                                          << "refused";
    QTest::newRow("empty, nothing checked") << false << ""
                                            << "click"
                                            << "refused";
    QTest::newRow("65537, nothing checked") << false << "65537"
                                            << "click"
                                            << "refused";
    QTest::newRow("4294967297, nothing checked") << false << "4294967297"
                                                 << "click"
                                                 << "refused";
    QTest::newRow("-3, nothing checked") << false << "-3"
                                         << "click"
                                         << "refused";
    QTest::newRow("7 after a check") << true << "7"
                                     << "click"
                                     << "refused";
    QTest::newRow("99 after a check") << true << "99"
                                      << "click"
                                      << "refused";
    QTest::newRow("abc after a check") << true << "abc"
                                       << "click"
                                       << "closed";
    QTest::newRow("empty after a check") << true << ""
                                         << "click"
                                         << "closed";
    QTest::newRow("65537 after a check, sent with Enter") << true << "65537"
                                                          << "enter"
                                                          << "refused";
    QTest::newRow("4294967297 after a check, sent with Enter") << true << "4294967297"
                                                               << "enter"
                                                               << "refused";
    QTest::newRow("-3 after a check, sent with Enter") << true << "-3"
                                                       << "enter"
                                                       << "refused";
    QTest::newRow("7 after a check, sent with Enter") << true << "7"
                                                      << "enter"
                                                      << "refused";
    QTest::newRow("30 after a check, sent with Enter") << true << "30"
                                                       << "enter"
                                                       << "took 30";
    QTest::newRow("abc after a check, sent with Enter") << true << "abc"
                                                        << "enter"
                                                        << "closed";
}

void TestFailedChallengeDialog::typedNumbers()
{
    // Only one of the challenger's squares can ever be taken, whatever is
    // typed; in particular no number outside 1 to 36 reads as a square.
    QFETCH(bool, checkedBefore);
    QFETCH(QString, typed);
    QFETCH(QString, press);
    QFETCH(QString, outcome);
    Give(TPlayer::Blue, {1, 4, 12, 30});
    FailChallenge(*Game, TPlayer::Red, TPlayer::Blue);
    const QString before = TGameFixture::Owners();

    ClickIntoNumberBox();
    if (checkedBefore) {
        QTest::keyClick(NumberBox()->lineEdit(), Qt::Key_Tab); // leaving the box checks "4"
        QVERIFY(GameFailedChallengeForm->NumberValid);
        ClickIntoNumberBox();
    }
    Type(typed);
    if (press == "click")
        QTest::mouseClick(Button("OKBitBtn"), Qt::LeftButton);
    else
        QTest::keyClick(NumberBox()->lineEdit(), Qt::Key_Return);

    QString after = before;
    if (outcome.startsWith("took")) {
        const int square = outcome.mid(5).toInt();
        after[square - 1] = QChar('1');
        QCOMPARE(Game->Boxes.Shown.size(), 0);
        QVERIFY(!GameFailedChallengeForm->isVisible());
    } else if (outcome == "closed") {
        QCOMPARE(Game->Boxes.Shown.size(), 0);
        QVERIFY(!GameFailedChallengeForm->isVisible());
    } else {
        QCOMPARE(Game->Boxes.Texts(), QStringList{SelectNumber});
        QVERIFY(GameFailedChallengeForm->isVisible());
    }
    QCOMPARE(TGameFixture::Owners(), after);
}

void TestFailedChallengeDialog::dismissWithoutTake_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel clicked") << "click";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Alt+C") << "Alt+C";
    QTest::newRow("system menu Close") << "close";
}

void TestFailedChallengeDialog::dismissWithoutTake()
{
    // The challenged player may decline: nothing is taken.
    QFETCH(QString, how);
    Give(TPlayer::Blue, {4});
    FailChallenge(*Game, TPlayer::Red, TPlayer::Blue);
    ClickIntoNumberBox();
    QTest::keyClick(NumberBox()->lineEdit(), Qt::Key_Tab);
    const QString before = TGameFixture::Owners();
    if (how == "click")
        QTest::mouseClick(Button("CloseBitBtn"), Qt::LeftButton);
    else if (how == "Esc")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (how == "Alt+C")
        QTest::keyClick(GameFailedChallengeForm, Qt::Key_C, Qt::AltModifier);
    else
        GameFailedChallengeForm->close();
    QVERIFY(!GameFailedChallengeForm->isVisible());
    QCOMPARE(TGameFixture::Owners(), before);
    QCOMPARE(Game->Boxes.Shown.size(), 0);
}

void TestFailedChallengeDialog::secondFailureOnlyBringsItToTheFront()
{
    // A second failed challenge while the dialog is open keeps its contents.
    Give(TPlayer::Blue, {4, 12});
    Give(TPlayer::Yellow, {20});
    FailChallenge(*Game, TPlayer::Red, TPlayer::Blue);
    GameForm->activateWindow();
    QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    // Green has not rolled: Yellow now challenges the same claim and fails.
    OpenChallenge();
    ChooseChallenger("Yellow");
    Game->Boxes.Answer({"&No"});
    QSignalSpy owed(&TGameFixture::Game(), &GameModel::compensationDue);
    QTest::mouseClick(GameChallengeForm->findChild<QPushButton *>("OKBitBtn"), Qt::LeftButton);

    QVERIFY(GameFailedChallengeForm->isVisible());
    QCOMPARE(owed.count(), 1);
    QCOMPARE(owed.first().at(1).value<TPlayer>(), TPlayer::Yellow);
    QCOMPARE(GameFailedChallengeForm->TakeFrom, OwnerCodeOf(TPlayer::Blue));
    QCOMPARE(ListItems(), (QStringList{"4", "12"}));
}

void TestFailedChallengeDialog::takeChecksOwnershipAtTheMomentOfTheTake()
{
    // The list shows the squares at the opening, but the board may change
    // under the open dialog; the take must follow the board as it is.
    Give(TPlayer::Blue, {4, 12});
    FailChallenge(*Game, TPlayer::Red, TPlayer::Blue);
    ClickIntoNumberBox();
    QTest::keyClick(NumberBox()->lineEdit(), Qt::Key_Tab);
    QVERIFY(GameFailedChallengeForm->NumberValid);

    GameForm->findChild<QAction *>("NewGameMenuItem")->trigger();
    QVERIFY(GameFailedChallengeForm->isVisible());
    QCOMPARE(ListItems(), (QStringList{"4", "12"}));

    ClickIntoNumberBox();
    QTest::keyClick(NumberBox()->lineEdit(), Qt::Key_Return);
    QCOMPARE(Game->Boxes.Texts(), QStringList{SelectNumber});
    QCOMPARE(TGameFixture::Owners(), QString(SquareCount, '0'));
}

void TestFailedChallengeDialog::labelAcceleratorMovesTheFocus()
{
    // The taker's initial, underlined in the label, leads into the number box.
    Give(TPlayer::Blue, {4});
    FailChallenge(*Game, TPlayer::Red, TPlayer::Blue);
    QTest::keyClick(GameFailedChallengeForm, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), NumberBox());
}

void TestFailedChallengeDialog::takeByKeyboardAlone_data()
{
    QTest::addColumn<QString>("leave"); // the key that leaves the number box
    QTest::addColumn<QString>("press"); // the key that then presses a button
    QTest::addColumn<bool>("taken");

    QTest::newRow("Shift+Tab to OK, Enter") << "Shift+Tab"
                                            << "Return" << true;
    QTest::newRow("Tab to Cancel, Alt+O") << "Tab"
                                          << "Alt+O" << true;
    QTest::newRow("Tab to Cancel, Enter cancels") << "Tab"
                                                  << "Return" << false;
}

void TestFailedChallengeDialog::takeByKeyboardAlone()
{
    // The keys the help gives: Alt and the taker's initial lead into the
    // number box; the number is typed; leaving the box checks it; OK then
    // takes the square. Tab goes round to Cancel, where Enter cancels.
    QFETCH(QString, leave);
    QFETCH(QString, press);
    QFETCH(bool, taken);
    Give(TPlayer::Blue, {4, 12});
    FailChallenge(*Game, TPlayer::Red, TPlayer::Blue);
    QTest::keyClick(GameFailedChallengeForm, Qt::Key_R, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), "12");
    for (const QString &keys : {leave, press}) {
        const QKeyCombination key = QKeySequence(keys)[0];
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
    QCOMPARE(Game->Boxes.Shown.size(), 0);
    QCOMPARE(TGameFixture::Owners().at(11), taken ? QChar('1') : QChar('3'));
    QCOMPARE(TGameFixture::FieldColour(12), taken ? QColor(255, 0, 0) : QColor(0, 0, 255));
    QVERIFY(!GameFailedChallengeForm->isVisible());
}

QTEST_MAIN(TestFailedChallengeDialog)
#include "tst_failedchallengedialog.moc"
