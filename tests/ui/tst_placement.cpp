// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "desktop/placement.h"

#include <QtTest>

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void centredFramePosition_data();
    void centredFramePosition();
    void fittedClientSize_data();
    void fittedClientSize();
    void frameBeside_data();
    void frameBeside();
};

void TestPlacement::centredFramePosition_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("corner");

    // The main window framed by a 21-pixel title bar, a 1-pixel border and a menu bar.
    QTest::newRow("main window") << QRect(0, 0, 1024, 768) << QSize(428, 422) << QPoint(298, 173);
    QTest::newRow("odd room rounds down") << QRect(0, 0, 1024, 768) << QSize(271, 191) << QPoint(376, 288);
    QTest::newRow("area off the origin") << QRect(100, 50, 800, 600) << QSize(200, 100) << QPoint(400, 300);
    // The main window at scale 2 is taller than the screen: its title bar
    // stays on the screen, at the top.
    QTest::newRow("taller than the area") << QRect(0, 0, 512, 384) << QSize(428, 422) << QPoint(42, 0);
    QTest::newRow("wider than the area") << QRect(0, 0, 400, 768) << QSize(428, 422) << QPoint(0, 173);
    QTest::newRow("larger, area off the origin") << QRect(10, 20, 100, 100) << QSize(428, 422) << QPoint(10, 20);
}

void TestPlacement::centredFramePosition()
{
    // Windows are centred frame and all, and never pushed off the top or the
    // left of the screen, where their title bar could not be reached.
    QFETCH(QRect, area);
    QFETCH(QSize, frame);
    QFETCH(QPoint, corner);
    QCOMPARE(CentredFramePosition(area, frame), corner);
}

void TestPlacement::fittedClientSize_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("preferred");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("fitted");

    const QMargins titled(1, 30, 1, 1);
    QTest::newRow("room for it") << QRect(0, 0, 1024, 768) << QSize(560, 480) << titled << QSize(560, 480);
    // An output of 1024 by 768 at scale 2, with a panel: the frame's title
    // and the window's last row both stay on the screen.
    QTest::newRow("scale 2, too tall") << QRect(0, 0, 512, 360) << QSize(560, 480) << titled << QSize(510, 329);
    QTest::newRow("no frame known") << QRect(0, 0, 512, 384) << QSize(560, 480) << QMargins() << QSize(512, 384);
    QTest::newRow("only too wide") << QRect(0, 0, 500, 900) << QSize(560, 480) << titled << QSize(498, 480);
    QTest::newRow("a frame larger than the area") << QRect(0, 0, 20, 20) << QSize(560, 480) << titled << QSize(18, 1);
}

void TestPlacement::fittedClientSize()
{
    QFETCH(QRect, area);
    QFETCH(QSize, preferred);
    QFETCH(QMargins, frame);
    QFETCH(QSize, fitted);
    QCOMPARE(FittedClientSize(area, preferred, frame), fitted);
}

void TestPlacement::frameBeside_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("board");
    QTest::addColumn<QSize>("whole");
    QTest::addColumn<QRect>("place");

    const QRect screen(0, 0, 1600, 900);
    const QSize help(562, 511);
    QTest::newRow("room on the right") << screen << QRect(100, 200, 428, 460) << help << QRect(528, 200, 562, 511);
    QTest::newRow("room on the left only") << screen << QRect(1100, 200, 428, 460) << help << QRect(538, 200, 562, 511);
    // The board centred on a 1024-wide screen: 298 to its right, too
    // narrow; none of the two sides takes the help.
    QTest::newRow("no room either side") << QRect(0, 0, 1024, 768) << QRect(298, 154, 428, 460) << help << QRect();
    // The board centred on a 1280-wide screen: the help narrowed to the 426
    // pixels on the right.
    QTest::newRow("narrowed to the room")
        << QRect(0, 0, 1280, 768) << QRect(426, 154, 428, 460) << help << QRect(854, 154, 426, 511);
    // Level with the board's top, but never below the screen's bottom.
    QTest::newRow("kept on the screen") << screen << QRect(100, 600, 428, 460) << help << QRect(528, 389, 562, 511);
    QTest::newRow("area off the origin") << QRect(1920, 30, 1600, 870) << QRect(2020, 10, 428, 460) << help
                                         << QRect(2448, 30, 562, 511);
}

void TestPlacement::frameBeside()
{
    // The help beside the board, inside the screen, never over the board.
    QFETCH(QRect, area);
    QFETCH(QRect, board);
    QFETCH(QSize, whole);
    QFETCH(QRect, place);
    const QRect beside = FrameBeside(area, board, whole, 400);
    QCOMPARE(beside, place);
    if (!place.isEmpty()) {
        QVERIFY(area.contains(beside));
        QVERIFY(!beside.intersects(board));
    }
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
