// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "diceroller.h"

#include <QtTest>

#include <array>

Q_DECLARE_METATYPE(TClockReading)

class TestDiceRoller : public QObject {
    Q_OBJECT

private slots:
    void rollFollowsTheClockExactly_data();
    void rollFollowsTheClockExactly();
    void sameTimeOfDayGivesSameRoll();
    void facesAreSkewedTowardOne();
};

void TestDiceRoller::rollFollowsTheClockExactly_data()
{
    QTest::addColumn<TClockReading>("reading");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QList<quint32>>("states");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("faces");

    QTest::newRow("midnight folds two zero draws onto face 1")
        << TClockReading{0, 0, 0, 0} << 0u << QList<quint32>{1u, 134775814u, 3698175007u} << QList<int>{0, 0, 6}
        << QList<int>{1, 1, 6};
    QTest::newRow("10:30:15.50") << TClockReading{10, 30, 15, 50} << 254937630u
                                 << QList<quint32>{1512155799u, 727068916u, 1905050821u} << QList<int>{2, 1, 3}
                                 << QList<int>{2, 1, 3};
    QTest::newRow("noon") << TClockReading{12, 0, 0, 0} << 3072u << QList<quint32>{1714437121u, 3320426502u, 209946655u}
                          << QList<int>{2, 5, 0} << QList<int>{2, 5, 1};
}

void TestDiceRoller::rollFollowsTheClockExactly()
{
    // A roll is a pure function of the clock reading; players and the help
    // text rely on the generator being exactly this one.
    QFETCH(TClockReading, reading);
    QFETCH(quint32, seed);
    QFETCH(QList<quint32>, states);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, faces);

    TDiceRoller dice;
    dice.Clock = [reading] { return reading; };
    dice.SeedFromClock();
    QCOMPARE(dice.Seed, seed);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(dice.NextBelow(7), draws.at(i));
        QCOMPARE(dice.Seed, states.at(i));
    }

    const TDiceRoll roll = dice.Roll();
    QCOMPARE((QList<int>{roll.Left, roll.Middle, roll.Right}), faces);
}

void TestDiceRoller::sameTimeOfDayGivesSameRoll()
{
    // Every roll reseeds from the clock, so nothing carries over from the
    // roll before: the same reading gives the same faces whatever came first.
    TDiceRoller dice;
    dice.Clock = [] { return TClockReading{21, 7, 42, 13}; };
    const TDiceRoll first = dice.Roll();
    dice.Seed = 0xDEADBEEFu;
    QCOMPARE(dice.Roll(), first);
}

void TestDiceRoller::facesAreSkewedTowardOne()
{
    // Face 1 takes outcome 0 as well, so it comes up about 2/7 of the time and
    // the others about 1/7 each; 0 and 7 never come up.
    constexpr int samples = 700000;
    std::array<int, 8> counts{};
    TDiceRoller dice;
    for (int i = 0; i < samples; ++i) {
        // Seeds spread evenly over the whole 32-bit range.
        dice.Seed = static_cast<std::uint32_t>(i) * 6135u + 17u;
        const int face = dice.RollDie();
        QVERIFY2(face >= 1 && face <= 6, qPrintable(QString::number(face)));
        ++counts.at(static_cast<std::size_t>(face));
    }
    const double seventh = samples / 7.0;
    QVERIFY(std::abs(counts[1] - 2 * seventh) < 0.02 * seventh);
    for (int face = 2; face <= 6; ++face)
        QVERIFY2(std::abs(counts.at(static_cast<std::size_t>(face)) - seventh) < 0.02 * seventh,
                 qPrintable(QStringLiteral("face %1: %2").arg(face).arg(counts.at(static_cast<std::size_t>(face)))));
}

QTEST_GUILESS_MAIN(TestDiceRoller)
#include "tst_diceroller.moc"
