// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "drawing/textfit.h"

#include <QPushButton>
#include <QtTest>

namespace {

// A dialog-like window of one flat colour, so that anything a button paints
// outside its room shows in a grab.
constexpr QColor Background(0x40, 0x80, 0xc0);
// Room edges are inclusive: with Width 300 and Margin 8 the last usable column is 300 - 1 - 8 =
// 291.
constexpr int Width = 300;
constexpr int Margin = 8;

// The window is returned without a parent, so the caller owns it; the tests hold it in a
// QScopedPointer, which also deletes the buttons made as its children.
QWidget *MakeWindow()
{
    auto *window = new QWidget;
    window->setFixedSize(Width, 60);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Background);
    window->setPalette(palette);
    // Without auto-fill the grab would show no filled background, so every column would differ
    // from Background and count as painted.
    window->setAutoFillBackground(true);
    return window;
}

// The columns outside [roomLeft, roomRight] that hold anything but the
// window's own colour, as "x=…" for the first few.
QString PaintedOutside(QWidget *window, int roomLeft, int roomRight)
{
    // The grab is in device pixels, so each column is mapped back to logical units before it is
    // tested against the room.
    const QImage picture = window->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    QStringList columns;
    for (int x = 0; x < picture.width() && columns.size() < 5; ++x) {
        const qreal logical = x / scale;
        // The upper bound is roomRight + 1 so that every device column of the last logical pixel
        // stays inside; at scale 2, x = 583 gives 291.5, which is below 292 and skipped.
        if (logical >= roomLeft && logical < roomRight + 1)
            continue;
        for (int y = 0; y < picture.height(); ++y) {
            // One pixel of any other colour anywhere in the column is enough to report it.
            if (picture.pixelColor(x, y) != Background) {
                columns.append(QStringLiteral("x=%1").arg(logical));
                break;
            }
        }
    }
    // An empty result means nothing was painted outside the room, which is what both tests compare
    // against.
    return columns.join(u' ');
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void buttonStaysInItsRoom_data();
    void buttonStaysInItsRoom();
    void twoButtonsShareTheWidth_data();
    void twoButtonsShareTheWidth();
};

// Captions up to far longer than any translation: a button widens for its
// caption but never past the room its layout leaves it.
void TestTextFit::buttonStaysInItsRoom_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("widens");
    // "&OK" fits the stored 75 pixels, so the geometry must come back unchanged.
    QTest::newRow("the stored caption") << QStringLiteral("&OK") << false;
    QTest::newRow("a little longer") << QStringLiteral("&Abbrechen und zurück") << true;
    QTest::newRow("longer than the room") << QStringLiteral("&Rolle die Würfel ").repeated(4) << true;
    QTest::newRow("a thousand letters") << QStringLiteral("W").repeated(1000) << true;
    QTest::newRow("lines of a thousand letters")
        << QStringLiteral("%1\n%1").arg(QStringLiteral("m").repeated(1000)) << true;
}

void TestTextFit::buttonStaysInItsRoom()
{
    QFETCH(QString, caption);
    QFETCH(bool, widens);
    QScopedPointer<QWidget> window(MakeWindow());
    auto *button = new QPushButton(caption, window.data());
    // The stored button spans columns 200..274, so a wider caption can grow only within the room
    // of 120..291.
    const QRect stored(200, 20, 75, 25);
    const int roomLeft = 120, roomRight = Width - 1 - Margin;
    WidenToText(button, stored, roomLeft, roomRight);

    const QRect placed = button->geometry();
    // Only the horizontal extent may change; top and height must stay as stored.
    QCOMPARE(placed.top(), stored.top());
    QCOMPARE(placed.height(), stored.height());
    QVERIFY2(placed.left() >= roomLeft && placed.right() <= roomRight,
             qPrintable(QStringLiteral("the button spans %1..%2, its room %3..%4")
                            .arg(placed.left())
                            .arg(placed.right())
                            .arg(roomLeft)
                            .arg(roomRight)));
    if (widens)
        QVERIFY(placed.width() > stored.width());
    else
        QCOMPARE(placed, stored);
    // Geometry alone could pass while the text still spills outside, so the grab checks what was
    // actually painted.
    QCOMPARE(PaintedOutside(window.data(), roomLeft, roomRight), QString());
}

// A dialog's Cancel and OK side by side: each keeps to its half, inside the
// dialog's margins, whatever the captions' length.
void TestTextFit::twoButtonsShareTheWidth_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("stored captions") << QStringLiteral("&Cancel") << QStringLiteral("&OK");
    QTest::newRow("long left") << QStringLiteral("X").repeated(500) << QStringLiteral("&OK");
    QTest::newRow("long right") << QStringLiteral("&Cancel") << QStringLiteral("X").repeated(500);
    QTest::newRow("both long") << QStringLiteral("X").repeated(500) << QStringLiteral("Y").repeated(800);
}

void TestTextFit::twoButtonsShareTheWidth()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QScopedPointer<QWidget> window(MakeWindow());
    auto *leftButton = new QPushButton(left, window.data());
    auto *rightButton = new QPushButton(right, window.data());
    // The stored places are 60..134 and 165..239, leaving a 30-pixel gap between them.
    leftButton->setGeometry(60, 20, 75, 25);
    rightButton->setGeometry(165, 20, 75, 25);
    WidenSideBySide(leftButton, rightButton, Width);

    QVERIFY2(leftButton->geometry().left() >= Margin, qPrintable(QString::number(leftButton->geometry().left())));
    QVERIFY2(rightButton->geometry().right() <= Width - 1 - Margin,
             qPrintable(QString::number(rightButton->geometry().right())));
    // Strictly less, so the two buttons may not share even a single column.
    QVERIFY2(
        leftButton->geometry().right() < rightButton->geometry().left(),
        qPrintable(
            QStringLiteral("%1 overlaps %2").arg(leftButton->geometry().right()).arg(rightButton->geometry().left())));
    QCOMPARE(PaintedOutside(window.data(), Margin, Width - 1 - Margin), QString());
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
