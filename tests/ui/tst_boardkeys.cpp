// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "board/boardkeys.h"

#include <QtTest>

Q_DECLARE_METATYPE(TArrow)

class TestBoardKeys : public QObject {
    Q_OBJECT

private slots:
    void arrowsFollowTheScreen_data();
    void arrowsFollowTheScreen();
    void typedDigitsNameASquare_data();
    void typedDigitsNameASquare();
};

void TestBoardKeys::arrowsFollowTheScreen_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<TArrow>("arrow");
    QTest::addColumn<int>("to");

    // Along a side, the way the arrow points on the screen.
    QTest::newRow("Left along the bottom row") << 1 << TArrow::Left << 2;
    QTest::newRow("Right along the bottom row") << 5 << TArrow::Right << 4;
    QTest::newRow("Up the left column") << 12 << TArrow::Up << 13;
    QTest::newRow("Right along the top row") << 20 << TArrow::Right << 21;
    QTest::newRow("Down the right column") << 30 << TArrow::Down << 31;
    QTest::newRow("Up the right column") << 30 << TArrow::Up << 29;
    // Round the four corners, both ways.
    QTest::newRow("Left from 9 turns up to 10") << 9 << TArrow::Left << 10;
    QTest::newRow("Down from 10 turns to 9") << 10 << TArrow::Down << 9;
    QTest::newRow("Up from 18 turns right to 19") << 18 << TArrow::Up << 19;
    QTest::newRow("Left from 19 turns down to 18") << 19 << TArrow::Left << 18;
    QTest::newRow("Right from 27 turns down to 28") << 27 << TArrow::Right << 28;
    QTest::newRow("Up from 28 turns to 27") << 28 << TArrow::Up << 27;
    QTest::newRow("Down from 36 turns left to 1") << 36 << TArrow::Down << 1;
    QTest::newRow("Right from 1 turns up to 36") << 1 << TArrow::Right << 36;
    // Into the board: across to the facing square.
    QTest::newRow("Up from 5 to 23") << 5 << TArrow::Up << 23;
    QTest::newRow("Down from 23 to 5") << 23 << TArrow::Down << 5;
    QTest::newRow("Right from 10 to 36") << 10 << TArrow::Right << 36;
    QTest::newRow("Left from 28 to 18") << 28 << TArrow::Left << 18;
    // Out of the board: nowhere to go.
    QTest::newRow("Down from 5 stays") << 5 << TArrow::Down << 5;
    QTest::newRow("Left from 14 stays") << 14 << TArrow::Left << 14;
    QTest::newRow("Up from 22 stays") << 22 << TArrow::Up << 22;
    QTest::newRow("Right from 33 stays") << 33 << TArrow::Right << 33;
}

void TestBoardKeys::arrowsFollowTheScreen()
{
    // A player who cannot use the mouse reaches every square with the
    // arrows, each going where it points on the screen.
    QFETCH(int, from);
    QFETCH(TArrow, arrow);
    QFETCH(int, to);
    QCOMPARE(SquareBeyond(from, arrow), to);
}

// In a row of typed digits: the waiting digit forgotten instead.
constexpr int Cleared = -1;

void TestBoardKeys::typedDigitsNameASquare_data()
{
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<QList<int>>("times"); // ms of each digit
    QTest::addColumn<QList<int>>("squares");

    QTest::newRow("one digit") << QList<int>{7} << QList<int>{0} << QList<int>{7};
    QTest::newRow("two digits join") << QList<int>{1, 2} << QList<int>{0, 400} << QList<int>{1, 12};
    // Two seconds leave a listener time to hear the first square named.
    QTest::newRow("two seconds apart they join still") << QList<int>{3, 6} << QList<int>{0, 2000} << QList<int>{3, 36};
    QTest::newRow("later the second starts afresh") << QList<int>{1, 2} << QList<int>{0, 2001} << QList<int>{1, 2};
    QTest::newRow("a cleared digit joins nothing")
        << QList<int>{1, Cleared, 2} << QList<int>{0, 10, 20} << QList<int>{1, 0, 2};
    QTest::newRow("past 36 the second starts afresh") << QList<int>{4, 5} << QList<int>{0, 100} << QList<int>{4, 5};
    QTest::newRow("a third digit starts afresh")
        << QList<int>{1, 2, 3} << QList<int>{0, 100, 200} << QList<int>{1, 12, 3};
    QTest::newRow("zero names nothing, then joins") << QList<int>{0, 7} << QList<int>{0, 100} << QList<int>{0, 7};
    QTest::newRow("ten") << QList<int>{1, 0} << QList<int>{0, 100} << QList<int>{1, 10};
    QTest::newRow("thirty-seven is no square") << QList<int>{3, 7} << QList<int>{0, 100} << QList<int>{3, 7};
}

void TestBoardKeys::typedDigitsNameASquare()
{
    // Typing a square's number puts the cursor on it at once; a second
    // digit soon after makes a two-digit number, unless something else
    // came between them.
    QFETCH(QList<int>, digits);
    QFETCH(QList<int>, times);
    QFETCH(QList<int>, squares);
    TTypedSquare typed;
    QList<int> named;
    for (int i = 0; i < digits.size(); ++i) {
        if (digits[i] == Cleared) {
            typed.Clear();
            named << 0;
        } else {
            named << typed.Type(digits[i], 5000 + times[i]);
        }
    }
    QCOMPARE(named, squares);
}

QTEST_GUILESS_MAIN(TestBoardKeys)
#include "tst_boardkeys.moc"
