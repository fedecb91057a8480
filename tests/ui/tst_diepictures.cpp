// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "diceart.h"

#include <QtTest>

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = qRgb(192, 192, 192);
const QRgb White = qRgb(255, 255, 255);

// Number of separate groups of black pixels (4-connected) that lie wholly
// inside the region `inside`.
int CountEnclosedBlackGroups(const QImage &image, const std::function<bool(int, int)> &inside)
{
    QVector<bool> seen(image.width() * image.height(), false);
    int groups = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || image.pixel(x, y) != Black || !inside(x, y))
                continue;
            bool enclosed = true;
            QList<QPoint> todo{{x, y}};
            seen[y * image.width() + x] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                enclosed &= inside(p.x(), p.y());
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()] || image.pixel(q) != Black)
                        continue;
                    seen[q.y() * image.width() + q.x()] = true;
                    todo << q;
                }
            }
            groups += enclosed ? 1 : 0;
        }
    }
    return groups;
}

// Inside the top face, away from its outline.
bool InTopFace(int x, int y)
{
    const double cx = x + 0.5 - 33, cy = y + 0.5 - 17;
    return std::abs(cx) / 32.0 + std::abs(cy) / 15.0 < 0.8;
}

} // namespace

class TestDiePictures : public QObject {
    Q_OBJECT

private slots:
    void pictureFacts_data();
    void pictureFacts();
    void generatorReproducesTheCheckedInFiles();
    void desktopIconsDrawnAtTheirSize_data();
    void desktopIconsDrawnAtTheirSize();
};

void TestDiePictures::pictureFacts_data()
{
    QTest::addColumn<int>("face");
    for (int face = 1; face <= 6; ++face)
        QTest::addRow("DiceBMP%d", face) << face;
}

void TestDiePictures::pictureFacts()
{
    // The pictures the program loads must show the die the players read:
    // size, colours, frame, corners and the pips on the top face.
    QFETCH(int, face);
    const QImage image = QImage(QString(":/DiceBMP%1").arg(face)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(66, 66));

    for (int y = 0; y < 66; ++y) {
        for (int x = 0; x < 66; ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY2(pixel == Black || pixel == Grey || pixel == White, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            if (x == 0 || y == 0 || x == 65 || y == 65)
                QCOMPARE(pixel, Grey);
        }
    }
    // The corners of the top face and the die's lowest corner.
    QCOMPARE(image.pixel(32, 2), Black);
    QCOMPARE(image.pixel(32, 1), White);
    QCOMPARE(image.pixel(1, 17), Black);
    QCOMPARE(image.pixel(64, 17), Black);
    QCOMPARE(image.pixel(32, 31), Black);
    QCOMPARE(image.pixel(32, 63), Black);
    QCOMPARE(image.pixel(32, 64), White);
    // Lines two pixels wide; white outside the die; the left face grey, the right white.
    QCOMPARE(image.pixel(1, 30), Black);
    QCOMPARE(image.pixel(2, 30), Black);
    QCOMPARE(image.pixel(3, 30), Grey);
    QCOMPARE(image.pixel(62, 30), White);
    QCOMPARE(image.pixel(4, 4), White);
    QCOMPARE(image.pixel(61, 61), White);

    QCOMPARE(CountEnclosedBlackGroups(image, InTopFace), face);
}

void TestDiePictures::generatorReproducesTheCheckedInFiles()
{
    // The checked-in pictures are exactly what the generator draws, so they
    // can be drawn again after a change.
    for (int face = 1; face <= 6; ++face) {
        const QImage stored = QImage(QString(":/DiceBMP%1").arg(face)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(DrawDieFace(face).convertToFormat(QImage::Format_RGB32), stored);
    }
    const QImage icon = QImage(":/MAINICON").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(DrawIcon().convertToFormat(QImage::Format_ARGB32), icon);
}

void TestDiePictures::desktopIconsDrawnAtTheirSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : DesktopIconSizes)
        QTest::addRow("%d", size) << size;
}

void TestDiePictures::desktopIconsDrawnAtTheirSize()
{
    // Each icon the desktop gets is drawn at its own size, not scaled from
    // another, and the checked-in file is what the generator draws.
    QFETCH(int, size);
    const QImage stored(QString(TALLYROLL_RES_DIR "/icons/tallyroll-%1.png").arg(size));
    QCOMPARE(stored.size(), QSize(size, size));
    QCOMPARE(DrawIcon(size).convertToFormat(QImage::Format_ARGB32), stored.convertToFormat(QImage::Format_ARGB32));
    if (size == 32)
        QCOMPARE(stored.convertToFormat(QImage::Format_ARGB32),
                 QImage(":/MAINICON").convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestDiePictures)
#include "tst_diepictures.moc"
