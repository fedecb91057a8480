// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "typednumber.h"

#include <QtTest>

class TestTypedNumber : public QObject {
    Q_OBJECT

private slots:
    void readsTypedText_data();
    void readsTypedText();
};

void TestTypedNumber::readsTypedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("read");

    QTest::newRow("a square") << "7" << 7;
    QTest::newRow("first square") << "1" << 1;
    QTest::newRow("last square") << "36" << 36;
    QTest::newRow("one past the board") << "37" << NotASquare;
    QTest::newRow("two digits over") << "99" << NotASquare;
    // Read in 16 bits these would wrap round onto square 1.
    QTest::newRow("65537 is no square") << "65537" << NotASquare;
    QTest::newRow("2^32 + 1 is no square") << "4294967297" << NotASquare;
    QTest::newRow("far beyond any integer") << "123456789012345678901234567890" << NotASquare;
    QTest::newRow("negative") << "-3" << NotASquare;
    QTest::newRow("leading blanks") << "  12" << 12;
    QTest::newRow("leading tab") << "\t12" << 12;
    QTest::newRow("plus sign") << "+12" << 12;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blanks only") << "   " << 0;
    QTest::newRow("sign only") << "-" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("digits then letters") << "12a" << 0;
    QTest::newRow("trailing blank") << "12 " << 0;
    QTest::newRow("two signs") << "+-12" << 0;
}

void TestTypedNumber::readsTypedText()
{
    // A typed square number keeps its full value, so that no number outside
    // the board can ever be read as a square.
    QFETCH(QString, text);
    QFETCH(int, read);
    QCOMPARE(ReadTypedSquareNumber(text.toStdString()), read);
}

QTEST_GUILESS_MAIN(TestTypedNumber)
#include "tst_typednumber.moc"
