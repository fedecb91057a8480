// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "platform/placement.h"

#include <QtTest>

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void centredFramePosition_data();
    void centredFramePosition();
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

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
