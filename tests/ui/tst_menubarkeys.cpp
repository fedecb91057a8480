// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"
#include "gamefixture.h"

#include <QMenuBar>
#include <QtTest>

#include <optional>

namespace {

QMenuBar *MenuBar()
{
    return GameForm->menuBar();
}

QWidget *KeyboardHolder()
{
    return QApplication::focusWidget();
}

// Plays keys as the desktop sends them to the window, each step to
// whatever has the keyboard then: "alt" and "alt-up" press and let go of
// Alt; "r", "n", "7" press and let go of a key, "r-down" and "r-up" do it
// in two steps, each with Alt when it is held (or latched); "latch" makes
// the next key come with Alt, as sticky keys send it after Alt was pressed
// and let go alone; "enter", "esc", "f10"; "click" clicks the board's empty
// middle; "copies-of-alt" delivers again, as a screen reader's bridge does
// once the reader has let them pass, copies of an Alt pressed and let go,
// with no time of their own.
void Play(const QString &steps)
{
    QWindow *window = GameForm->windowHandle();
    bool altHeld = false;
    bool latched = false;
    const QMap<QString, Qt::Key> named{{"enter", Qt::Key_Return}, {"esc", Qt::Key_Escape}, {"f10", Qt::Key_F10}};
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        const Qt::KeyboardModifiers modifiers = altHeld || latched ? Qt::AltModifier : Qt::NoModifier;
        if (step == "alt") {
            QTest::keyPress(window, Qt::Key_Alt);
            altHeld = true;
        } else if (step == "alt-up") {
            QTest::keyRelease(window, Qt::Key_Alt, Qt::AltModifier);
            altHeld = false;
        } else if (step == "latch") {
            latched = true;
        } else if (step == "click") {
            QTest::mouseClick(GameForm->centralWidget(), Qt::LeftButton, {}, QPoint(330, 140));
        } else if (step == "copies-of-alt") {
            QCoreApplication::postEvent(GameForm, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
            QCoreApplication::postEvent(GameForm, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier));
        } else if (named.contains(step)) {
            QTest::keyClick(window, named.value(step), modifiers);
        } else {
            const char letter = step.at(0).toLatin1();
            const QString part = step.section('-', 1);
            if (part != "up")
                QTest::keyPress(window, letter, modifiers);
            if (part != "down")
                QTest::keyRelease(window, letter, modifiers);
            latched = false;
        }
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestMenuBarKeys : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Game.emplace();
        QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    }
    void cleanup() { Game.reset(); }

    void altWithABoardLetterLeavesTheKeyboardOnTheBoard_data();
    void altWithABoardLetterLeavesTheKeyboardOnTheBoard();
    void altWithNewGameStartsOneGameOnly_data();
    void altWithNewGameStartsOneGameOnly();
    void altAloneOrF10OpensTheMenuBarVisibly_data();
    void altAloneOrF10OpensTheMenuBarVisibly();

private:
    std::optional<TGameFixture> Game;
};

void TestMenuBarKeys::altWithABoardLetterLeavesTheKeyboardOnTheBoard_data()
{
    QTest::addColumn<QString>("steps"); // as Play() reads them

    QTest::newRow("letter let go first") << "alt r-down r-up alt-up";
    QTest::newRow("Alt let go first") << "alt r-down alt-up r-up";
    QTest::newRow("Alt let go first, then a screen reader's copies") << "alt r-down alt-up r-up copies-of-alt";
    QTest::newRow("Alt let go before the letter") << "alt alt-up r";
    QTest::newRow("sticky keys' latched Alt") << "alt alt-up latch r";
    QTest::newRow("Alt alone, then a click on Roll Dice") << "alt alt-up click r";
    QTest::newRow("Alt alone, then a square's number") << "alt alt-up r 7";
}

void TestMenuBarKeys::altWithABoardLetterLeavesTheKeyboardOnTheBoard()
{
    // Alt and R roll the dice however the keys are let go: the menu bar
    // must not keep the keyboard unseen, or the next Enter, meant for a
    // square, starts a new game and every square is lost.
    QFETCH(QString, steps);
    TGameFixture::RedClaims(8);
    Play(steps);
    QVERIFY2(KeyboardHolder() == GameForm, qPrintable(KeyboardHolder() ? KeyboardHolder()->objectName() : "none"));
    QVERIFY(!MenuBar()->activeAction());
    QCOMPARE(TGameFixture::Prompts().at(1), QString("Pick Panel or Finished"));
    Play("enter");
    QCOMPARE(TGameFixture::Owners().at(7), QChar('1'));
}

void TestMenuBarKeys::altWithNewGameStartsOneGameOnly_data()
{
    QTest::addColumn<QString>("steps"); // as Play() reads them

    QTest::newRow("letter let go first") << "alt n-down n-up alt-up";
    QTest::newRow("Alt let go first") << "alt n-down alt-up n-up";
    QTest::newRow("Alt let go before the letter") << "alt alt-up n";
    QTest::newRow("sticky keys' latched Alt") << "alt alt-up latch n";
}

void TestMenuBarKeys::altWithNewGameStartsOneGameOnly()
{
    // Alt and N start a new game in any order of release, and leave the
    // keyboard on the board: the next game's keys act on it.
    QFETCH(QString, steps);
    TGameFixture::RedClaims(8);
    Play(steps);
    QCOMPARE(TGameFixture::Owners(), QString(SquareCount, '0'));
    QTRY_COMPARE(KeyboardHolder(), GameForm);
    QVERIFY(!MenuBar()->activeAction());
    Play("r 8 enter");
    QCOMPARE(TGameFixture::Owners().at(7), QChar('1'));
    Play("enter"); // on square 8, now Red's: refused, and no new game
    QCOMPARE(TGameFixture::Owners().at(7), QChar('1'));
}

void TestMenuBarKeys::altAloneOrF10OpensTheMenuBarVisibly_data()
{
    QTest::addColumn<QString>("steps"); // as Play() reads them

    QTest::newRow("Alt alone") << "alt alt-up";
    QTest::newRow("F10") << "f10";
}

void TestMenuBarKeys::altAloneOrF10OpensTheMenuBarVisibly()
{
    // The menu bar takes the keyboard only when asked, and then shows it:
    // its first item is marked, Enter chooses it, Esc gives the board the
    // keyboard back.
    QFETCH(QString, steps);
    TGameFixture::RedClaims(8);
    const QImage before = MenuBar()->grab().toImage();
    Play(steps);
    QCOMPARE(KeyboardHolder(), MenuBar());
    QCOMPARE(MenuBar()->activeAction(), GameForm->findChild<QAction *>("NewGameMenuItem"));
    QVERIFY(MenuBar()->grab().toImage() != before);
    Play("esc");
    QCOMPARE(KeyboardHolder(), GameForm);
    QVERIFY(!MenuBar()->activeAction());
    QCOMPARE(TGameFixture::Owners().at(7), QChar('1'));
    Play(steps + " enter");
    QCOMPARE(TGameFixture::Owners(), QString(SquareCount, '0'));
}

QTEST_MAIN(TestMenuBarKeys)
#include "tst_menubarkeys.moc"
