// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
// Runs with QT_SCALE_FACTOR=2.
#include "Game.h"
#include "board/dieimage.h"
#include "board/gameboard.h"
#include "gamefixture.h"

#include <QtTest>

class TestScaling : public QObject {
    Q_OBJECT

private slots:
    void windowDoublesAndDiceStaySharp();
};

void TestScaling::windowDoublesAndDiceStaySharp()
{
    // On a screen scaled by two the board doubles and the dice are not blurred:
    // every picture pixel becomes a 2 x 2 block of one of the three colours.
    const TGameFixture game;
    QCOMPARE(GameForm->devicePixelRatio(), 2.0);
    const QImage client = GameForm->centralWidget()->grab().toImage();
    QCOMPARE(client.size(), QSize(852, 758));

    const QImage die = GameForm->Board()->Die(1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(die.size(), QSize(128, 128));
    const QImage face = GameForm->Board()->Die(1)->Surface();
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb expected = face.pixel(x, y);
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                QCOMPARE(die.pixel(2 * x + d.x(), 2 * y + d.y()), expected);
        }
    }
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
