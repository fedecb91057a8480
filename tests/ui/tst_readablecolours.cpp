// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "drawing/readablecolours.h"

#include <QtTest>

// The contrast arithmetic behind the title bar's colours.
class TestReadableColours : public QObject {
    Q_OBJECT

private slots:
    void contrast_data();
    void contrast();
    void luminance_data();
    void luminance();
    void pairReads_data();
    void pairReads();
    void everyGreyGetsAReadablePair();
    void shadeKeepsTheTextReadable_data();
    void shadeKeepsTheTextReadable();
};

void TestReadableColours::contrast_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    // The expected values fit each colour's relative luminance plus 0.05, the lighter over the
    // darker: white and black give 1.05 / 0.05 = 21, and a colour against itself gives 1.
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same grey") << QColor(0x777777) << QColor(0x777777) << 1.0;
    // #777 has a luminance of about 0.1845, so against white 1.05 / 0.2345 ≈ 4.48; one step
    // darker, #767676 at about 0.1811, reaches 4.54.
    QTest::newRow("#777 on white") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    QTest::newRow("#767676 on white, the lightest grey that reads") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    // Red's luminance is just its weight 0.2126, so 1.05 / 0.2626 ≈ 4.00.
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
    QTest::newRow("#888 on #777") << QColor(0x888888) << QColor(0x777777) << 1.26;
    // This low ratio, 2.43, is why the light-blue row of pairReads_data replaces its #fcfcfc text.
    QTest::newRow("#fcfcfc on #3daee9") << QColor(0xfcfcfc) << QColor(0x3daee9) << 2.43;
}

void TestReadableColours::contrast()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    // The tolerance of 0.005 matches expected values rounded to two decimals; on failure the
    // message shows the ratio actually computed.
    QVERIFY2(qAbs(ContrastRatio(one, other) - ratio) < 0.005, qPrintable(QString::number(ContrastRatio(one, other))));
}

void TestReadableColours::luminance_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("luminance");
    QTest::newRow("black") << QColor(Qt::black) << 0.0;
    QTest::newRow("white") << QColor(Qt::white) << 1.0;
    // A primary at full strength yields only its own weight in the luminance sum, and the three
    // weights add up to white's 1.
    QTest::newRow("pure red") << QColor(Qt::red) << 0.2126;
    QTest::newRow("pure green") << QColor(Qt::green) << 0.7152;
    QTest::newRow("pure blue") << QColor(Qt::blue) << 0.0722;
    // Below the sRGB curve's knee the channel is linear.
    QTest::newRow("#0a0a0a") << QColor(0x0a0a0a) << 10 / 255.0 / 12.92;
    // 128 / 255 ≈ 0.502 lies above the knee, so ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.2159, far under
    // half though the channel is at half.
    QTest::newRow("middle grey #808080") << QColor(0x808080) << 0.2159;
}

void TestReadableColours::luminance()
{
    QFETCH(QColor, colour);
    QFETCH(double, luminance);
    QVERIFY2(qAbs(RelativeLuminance(colour) - luminance) < 0.0001,
             qPrintable(QString::number(RelativeLuminance(colour))));
}

void TestReadableColours::pairReads_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("chosenText");
    // In these rows the given text is kept when it already reads; otherwise black or white
    // replaces it, whichever contrasts more.
    QTest::newRow("the desktop's text where it reads") << QColor(0x2a2e32) << QColor(0xfcfcfc) << QColor(0xfcfcfc);
    QTest::newRow("light text on a light blue: black") << QColor(0x3daee9) << QColor(0xfcfcfc) << QColor(Qt::black);
    QTest::newRow("white on Fusion's blue: black") << QColor(0x308cc6) << QColor(Qt::white) << QColor(Qt::black);
    // Text #888 on #777 gives only 1.26; against #777 black gives about 4.69 and white 4.48, so
    // black wins narrowly.
    QTest::newRow("grey on grey #777: black, a little ahead")
        << QColor(0x777777) << QColor(0x888888) << QColor(Qt::black);
    // #707070 has a luminance near 0.162: white gives about 4.95 and black about 4.24, so the
    // choice flips to white.
    QTest::newRow("grey on grey #707070: white") << QColor(0x707070) << QColor(0x808080) << QColor(Qt::white);
    QTest::newRow("grey on grey #888: black") << QColor(0x888888) << QColor(0x777777) << QColor(Qt::black);
    QTest::newRow("dark on dark: white") << QColor(0x3b4045) << QColor(0x202020) << QColor(Qt::white);
}

void TestReadableColours::pairReads()
{
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(QColor, chosenText);
    // The background must come back unchanged, and whatever text is chosen must reach
    // ReadableContrast.
    const TReadablePair pair = ReadablePair(background, text);
    QCOMPARE(pair.Background, background);
    QCOMPARE(pair.Text, chosenText);
    QVERIFY(ContrastRatio(pair.Background, pair.Text) >= ReadableContrast);
}

void TestReadableColours::everyGreyGetsAReadablePair()
{
    // Black or white reads on any colour; the hardest are the greys and
    // colours around a luminance of 0.18, where both contrast alike.
    for (int level = 0; level < 256; ++level) {
        // Passing each background as its own text gives a ratio of 1, so all 1280 cases need the
        // replacement; the last colour sweeps from blue at level 0 to yellow at level 255.
        for (const QColor &background : {QColor(level, level, level), QColor(level, 0, 0), QColor(0, level, 0),
                                         QColor(0, 0, level), QColor(level, level, 255 - level)}) {
            const TReadablePair pair = ReadablePair(background, background);
            QVERIFY2(ContrastRatio(pair.Background, pair.Text) >= ReadableContrast, qPrintable(background.name()));
            QCOMPARE(pair.Background, background);
        }
    }
}

void TestReadableColours::shadeKeepsTheTextReadable_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::newRow("black on light blue") << QColor(0x3daee9) << QColor(Qt::black);
    QTest::newRow("white on dark grey") << QColor(0x3b4045) << QColor(0xfcfcfc);
    QTest::newRow("white on black") << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("black on white") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("white on #777") << QColor(0x777777) << QColor(Qt::white);
    QTest::newRow("black on #767676") << QColor(0x767676) << QColor(Qt::black);
}

void TestReadableColours::shadeKeepsTheTextReadable()
{
    // A hovered or pressed button looks different from the bar, and its
    // glyph still reads.
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    const TReadablePair pair = ReadablePair(background, text);
    // Each of the two shades must keep the text at ReadableContrast and stay at least a ratio of
    // 1.1 away from the bar's own colour.
    for (const int steps : {1, 2}) {
        const QColor shade = ShadeBehind(pair, steps);
        QVERIFY2(ContrastRatio(shade, pair.Text) >= ReadableContrast, qPrintable(shade.name()));
        QVERIFY2(ContrastRatio(shade, pair.Background) >= 1.1, qPrintable(shade.name()));
    }
    QVERIFY(ShadeBehind(pair, 2) != ShadeBehind(pair, 1));
}

QTEST_MAIN(TestReadableColours)
#include "tst_readablecolours.moc"
