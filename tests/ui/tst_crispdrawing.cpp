// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
// Runs once for each scale factor CTest gives it in QT_SCALE_FACTOR.
#include "Game.h"
#include "Gamechal.h"
#include "board/gameboard.h"
#include "board/squarepanel.h"
#include "challenges.h"
#include "controls/radiogroup.h"
#include "gamefixture.h"
#include "schemes.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>
#include <QtTest>

#include <optional>

namespace {

// Keeps the picture of a failing check beside the test's other output.
QString KeepPicture(const QImage &picture, const QString &what)
{
    const QString name = QString("failed-%1-x%2.png").arg(what).arg(qgetenv("QT_SCALE_FACTOR"));
    const QString path = QDir::current().filePath(QString(name).replace(' ', '-'));
    picture.save(path);
    return path;
}

// The device pixel edge of logical coordinate `logical`: the nearest, halves
// upwards, as Qt places a widget's own edges.
int DeviceOf(int logical, qreal scale)
{
    return qRound(logical * scale);
}

// The logical pixel that device pixel `device` belongs to.
int LogicalOf(int device, qreal scale)
{
    int logical = qFloor((device + 0.5) / scale);
    while (DeviceOf(logical, scale) > device)
        --logical;
    while (DeviceOf(logical + 1, scale) <= device)
        ++logical;
    return logical;
}

// The colour of pixel (x, y) of a 16 x 16 square as the players know it: an
// outer and an inner lowered bevel round the field, the highlight taking the
// corners it shares with the shadow.
QColor SquarePixel(int x, int y, const QPalette &palette, const QColor &field)
{
    const int ring = qMin(qMin(x, y), qMin(15 - x, 15 - y));
    if (ring >= 2)
        return field;
    const bool highlight = x == 15 - ring || y == 15 - ring;
    return palette.color(highlight ? QPalette::Light : QPalette::Dark);
}

// Columns of `image` that hold a pixel other than `background`.
QList<int> InkColumns(const QImage &image, QRgb background)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

} // namespace

class TestCrispDrawing : public QObject {
    Q_OBJECT

private slots:
    void init() { Game.emplace(); }
    void cleanup() { Game.reset(); }

    void squaresAreSolidBands_data();
    void squaresAreSolidBands();
    void numberLabelsShowWholeNumbers_data();
    void numberLabelsShowWholeNumbers();
    void glyphsDrawnAtTheScreensResolution_data();
    void glyphsDrawnAtTheScreensResolution();
    void radioGroupItemsInsideItsFrame();
    void radioGroupFrameIsEtchedWhole();
    void messageBoxSignDrawnAtTheScreensResolution();
    void cursorFrameIsASolidBand_data();
    void cursorFrameIsASolidBand();

private:
    std::optional<TGameFixture> Game;
};

void TestCrispDrawing::squaresAreSolidBands_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<bool>("claimed");
    QTest::newRow("free square 1") << 1 << false;
    QTest::newRow("free square 19") << 19 << false;
    QTest::newRow("free square 36") << 36 << false;
    QTest::newRow("claimed square 7") << 7 << true;
    QTest::newRow("claimed square 28") << 28 << true;
}

void TestCrispDrawing::squaresAreSolidBands()
{
    // At any scale each bevel is a solid band of its colour and the field a
    // solid square of the owner's colour: no seam, and no pixel left undrawn.
    QFETCH(int, square);
    QFETCH(bool, claimed);
    if (claimed)
        TGameFixture::RedClaims(square);
    QWidget *client = GameForm->centralWidget();
    const QImage picture = client->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    const QRect place = GameForm->Board()->Panel(square)->geometry();
    const QColor field = claimed ? QColor(255, 0, 0) : GameForm->palette().color(QPalette::Button);
    for (int y = DeviceOf(place.top(), scale); y < DeviceOf(place.bottom() + 1, scale); ++y) {
        for (int x = DeviceOf(place.left(), scale); x < DeviceOf(place.right() + 1, scale); ++x) {
            const QColor expected = SquarePixel(LogicalOf(x, scale) - place.left(), LogicalOf(y, scale) - place.top(),
                                                GameForm->palette(), field);
            if (picture.pixel(x, y) != expected.rgb()) {
                QFAIL(qPrintable(QString("device pixel (%1, %2) of square %3 is %4, not %5; see %6")
                                     .arg(x)
                                     .arg(y)
                                     .arg(square)
                                     .arg(picture.pixelColor(x, y).name(), expected.name(),
                                          KeepPicture(picture, QTest::currentDataTag()))));
            }
        }
    }
}

void TestCrispDrawing::numberLabelsShowWholeNumbers_data()
{
    QTest::addColumn<int>("number");
    for (int number : {1, 9, 10, 18, 19, 20, 21, 27, 28, 36})
        QTest::addRow("%d", number) << number;
}

void TestCrispDrawing::numberLabelsShowWholeNumbers()
{
    // A number beside a square shows whole: its label holds every column of
    // ink that the same text has when drawn without any bounds.
    QFETCH(int, number);
    QLabel *label = nullptr;
    for (QLabel *candidate : GameForm->centralWidget()->findChildren<QLabel *>()) {
        if (candidate->text() == QString::number(number))
            label = candidate;
    }
    QVERIFY(label);
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shown.devicePixelRatio();
    const QRgb face = GameForm->palette().color(QPalette::Button).rgb();

    QImage free(QSize(label->width() + 40, label->height()) * scale, QImage::Format_RGB32);
    free.setDevicePixelRatio(scale);
    free.fill(face);
    QPainter painter(&free);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(label->foregroundRole()));
    painter.drawText(QRect(QPoint(0, 0), QSize(label->width() + 40, label->height())), label->alignment(),
                     label->text());
    painter.end();

    const QList<int> shownInk = InkColumns(shown, face);
    const QList<int> freeInk = InkColumns(free, face);
    QVERIFY(!freeInk.isEmpty());
    if (shownInk != freeInk)
        QFAIL(qPrintable(QString("label %1 shows ink in columns %2 to %3 of %4, the whole text needs %5 to %6; see %7")
                             .arg(number)
                             .arg(shownInk.value(0))
                             .arg(shownInk.value(shownInk.size() - 1))
                             .arg(shown.width())
                             .arg(freeInk.first())
                             .arg(freeInk.last())
                             .arg(KeepPicture(shown, QString("label %1").arg(number)))));
}

void TestCrispDrawing::glyphsDrawnAtTheScreensResolution_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("OK") << "OKBitBtn" << QColor(0, 128, 0);
    QTest::newRow("Cancel") << "CancelBitBtn" << QColor(255, 0, 0);
}

void TestCrispDrawing::glyphsDrawnAtTheScreensResolution()
{
    // The check mark and the cross are drawn for the screen's own pixels, not
    // stretched from a small picture: in their one colour, with at most a
    // pixel of softened edge round the stroke.
    QFETCH(QString, button);
    QFETCH(QColor, colour);
    TGameFixture::RedClaims(7);
    OpenChallenge();
    QPushButton *pushButton = DialogButton(GameChallengeForm, qPrintable(button));
    const qreal scale = pushButton->devicePixelRatioF();
    const QPixmap glyph = pushButton->icon().pixmap(pushButton->iconSize(), scale);
    QCOMPARE(glyph.size(), pushButton->iconSize() * scale);

    // Counts the solid and the softened pixels of a glyph, and fails on any
    // pixel that is not the glyph's colour, partly transparent at most.
    const auto count = [&](const QImage &picture, int &solid, int &edge) {
        solid = edge = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y); // premultiplied
                const int alpha = qAlpha(pixel);
                if (alpha == 0)
                    continue;
                const auto off = [alpha](int channel, int wanted) { return qAbs(channel - wanted * alpha / 255) > 2; };
                if (off(qRed(pixel), colour.red()) || off(qGreen(pixel), colour.green())
                    || off(qBlue(pixel), colour.blue()))
                    return QString("pixel (%1, %2) is %3").arg(x).arg(y).arg(pixel, 8, 16, QChar('0'));
                (alpha == 255 ? solid : edge) += 1;
            }
        }
        return QString();
    };
    const QImage picture = glyph.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int solid = 0, edge = 0;
    const QString wrong = count(picture, solid, edge);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong + "; see " + KeepPicture(picture, button)));
    QVERIFY2(solid > 0, qPrintable(KeepPicture(picture, button)));

    // Drawn for the screen, the softened edge stays about a pixel wide while
    // the stroke widens with the scale, so its share of the glyph shrinks;
    // stretched from the small picture, the edges would widen with it.
    int solidAtOne = 0, edgeAtOne = 0;
    (void)count(pushButton->icon()
                    .pixmap(pushButton->iconSize(), 1.0)
                    .toImage()
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                solidAtOne, edgeAtOne);
    const qreal edgeShare = qreal(edge) / (edge + solid), edgeShareAtOne = qreal(edgeAtOne) / (edgeAtOne + solidAtOne);
    QVERIFY2(edgeShare <= edgeShareAtOne * (0.5 + 0.5 / scale),
             qPrintable(QString("%1 of %2 pixels softened, at scale 1 %3 of %4; see %5")
                            .arg(edge)
                            .arg(edge + solid)
                            .arg(edgeAtOne)
                            .arg(edgeAtOne + solidAtOne)
                            .arg(KeepPicture(picture, button))));
}

void TestCrispDrawing::radioGroupItemsInsideItsFrame()
{
    // The caption stands in the frame's top edge and the players' names
    // inside the frame, clear of its lines, two columns filled column by column.
    TGameFixture::RedClaims(7);
    OpenChallenge();
    auto *group = GameChallengeForm->findChild<TRadioGroup *>("PlayerRadioGroup");
    const QImage picture = group->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = picture.devicePixelRatio();
    const QRgb shadow = group->palette().color(QPalette::Dark).rgb();

    // The frame's lines: the rows and columns mostly drawn in the shadow colour.
    const auto shadowRun = [&](bool row, int at) {
        int run = 0;
        const int length = row ? picture.width() : picture.height();
        for (int i = 0; i < length; ++i)
            run += (row ? picture.pixel(i, at) : picture.pixel(at, i)) == shadow ? 1 : 0;
        return run;
    };
    QList<int> rows, columns;
    for (int x = 0; x < picture.width(); ++x) {
        if (shadowRun(false, x) > picture.height() / 2)
            columns << x;
    }
    QVERIFY2(columns.size() >= 2, qPrintable(KeepPicture(picture, "radio group")));
    // The caption breaks the top line: look for it at the right-hand end.
    for (int y = 0; y < picture.height(); ++y) {
        int run = 0;
        for (int x = columns.last() - 1; x > columns.last() - picture.width() / 5; --x)
            run += picture.pixel(x, y) == shadow ? 1 : 0;
        if (run >= picture.width() / 5 - 2)
            rows << y;
    }
    QVERIFY2(rows.size() >= 2 && columns.size() >= 2, qPrintable(KeepPicture(picture, "radio group")));
    const QRect inside(QPoint(columns.first() + 1, rows.first() + 1), QPoint(columns.last() - 1, rows.last() - 1));

    // The caption's ink straddles the top line.
    const QRect caption(QPoint(DeviceOf(8, scale), 0), QPoint(picture.width() / 2, rows.first() * 2));
    int above = 0, below = 0;
    for (int y = caption.top(); y <= caption.bottom() && y < picture.height(); ++y) {
        for (int x = caption.left(); x <= caption.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.lightness() < 80)
                (y < rows.first() ? above : below) += 1;
        }
    }
    QVERIFY2(above > 0 && below > 0, qPrintable(QString("caption ink above the line %1, below %2; see %3")
                                                    .arg(above)
                                                    .arg(below)
                                                    .arg(KeepPicture(picture, "radio group"))));

    const QList<QRadioButton *> items = group->findChildren<QRadioButton *>();
    QCOMPARE(items.size(), 3);
    for (QRadioButton *item : items) {
        const QRect logical = item->geometry();
        const QRect device(QPoint(DeviceOf(logical.left(), scale), DeviceOf(logical.top(), scale)),
                           QPoint(DeviceOf(logical.right() + 1, scale) - 1, DeviceOf(logical.bottom() + 1, scale) - 1));
        QVERIFY2(inside.contains(device), qPrintable(QString("%1 lies at %2,%3 %4x%5, the frame's inside is %6,%7 "
                                                             "%8x%9; see %10")
                                                         .arg(item->text())
                                                         .arg(device.x())
                                                         .arg(device.y())
                                                         .arg(device.width())
                                                         .arg(device.height())
                                                         .arg(inside.x())
                                                         .arg(inside.y())
                                                         .arg(inside.width())
                                                         .arg(inside.height())
                                                         .arg(KeepPicture(picture, "radio group"))));
    }
}

void TestCrispDrawing::messageBoxSignDrawnAtTheScreensResolution()
{
    // The information sign of every message box is painted for the screen's
    // own pixels: at 1.5 and 2 its blended edge stays about a device pixel
    // wide, as at 1, so its share of the sign shrinks; a small picture
    // stretched to the scale would blur a band that widens with it.
    TGameFixture::ClickSquare(8); // refused before a roll: a message box
    QCOMPARE(Game->Boxes.Shown.size(), 1);
    const QImage sign = Game->Boxes.Shown.first().Sign.convertToFormat(QImage::Format_RGB32);
    const qreal scale = qApp->devicePixelRatio();
    QVERIFY(!sign.isNull());
    QCOMPARE(sign.devicePixelRatio(), scale);

    // Pixels between the disc's blue, the white of the letter and the
    // background are blended edge; the sign must hold all three.
    const QRgb background = sign.pixel(0, 0);
    const QRgb blue = qRgb(21, 101, 192);
    int disc = 0, letter = 0, edge = 0;
    for (int y = 0; y < sign.height(); ++y) {
        for (int x = 0; x < sign.width(); ++x) {
            const QRgb pixel = sign.pixel(x, y);
            if (pixel == blue)
                ++disc;
            else if (pixel == qRgb(255, 255, 255))
                ++letter;
            else if (pixel != background)
                ++edge;
        }
    }
    const QString seen = QString("%1 blue, %2 white, %3 blended pixels; see %4")
                             .arg(disc)
                             .arg(letter)
                             .arg(edge)
                             .arg(KeepPicture(sign, "information sign"));
    QVERIFY2(disc > 0 && letter > 0, qPrintable(seen));
    // At scale 1 the blended edge is about a seventh of the sign; allow a fifth.
    const qreal edgeShare = qreal(edge) / (disc + letter + edge);
    QVERIFY2(edgeShare <= 0.2 * (0.5 + 0.5 / scale), qPrintable(seen));
}

void TestCrispDrawing::radioGroupFrameIsEtchedWhole()
{
    // The etched frame round the players is a shadow line with a highlight
    // line inside and below it, each whole on the screen's own pixels: at
    // 1.5 and 2 a line drawn between device pixels would blur or vanish.
    TGameFixture::RedClaims(7);
    OpenChallenge();
    auto *group = GameChallengeForm->findChild<TRadioGroup *>("PlayerRadioGroup");
    const QImage picture = group->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = picture.devicePixelRatio();
    const QColor dark = group->palette().color(QPalette::Dark);
    const QColor light = group->palette().color(QPalette::Light);
    const int w = group->width(), h = group->height();
    const int top = group->fontMetrics().height() / 2;
    // Logical columns and rows of the lines, away from the corners.
    const QList<std::pair<QRect, QColor>> lines{
        {QRect(0, top + 3, 1, h - top - 7), dark},
        {QRect(1, top + 3, 1, h - top - 7), light},
        {QRect(w - 2, top + 3, 1, h - top - 7), dark},
        {QRect(w - 1, top + 3, 1, h - top - 7), light},
        {QRect(3, h - 2, w - 7, 1), dark},
        {QRect(3, h - 1, w - 7, 1), light},
    };
    for (const auto &[line, colour] : lines) {
        for (int y = DeviceOf(line.top(), scale); y < DeviceOf(line.bottom() + 1, scale); ++y) {
            for (int x = DeviceOf(line.left(), scale); x < DeviceOf(line.right() + 1, scale); ++x) {
                if (picture.pixel(x, y) != colour.rgb())
                    QFAIL(qPrintable(QString("device pixel (%1, %2) of the frame is %3, not %4; see %5")
                                         .arg(x)
                                         .arg(y)
                                         .arg(picture.pixelColor(x, y).name(), colour.name(),
                                              KeepPicture(picture, "radio group frame"))));
            }
        }
    }
}

void TestCrispDrawing::cursorFrameIsASolidBand_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("owner"); // owner code of the square
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
        const char *scheme = dark ? "dark" : "light";
        QTest::addRow("free 5, %s", scheme) << 5 << 0 << dark;
        QTest::addRow("red 14, %s", scheme) << 14 << 1 << dark;
        QTest::addRow("green 23, %s", scheme) << 23 << 2 << dark;
        QTest::addRow("blue 32, %s", scheme) << 32 << 3 << dark;
        QTest::addRow("yellow 1, %s", scheme) << 1 << 4 << dark;
    }
}

void TestCrispDrawing::cursorFrameIsASolidBand()
{
    // The keyboard cursor is a band two pixels wide, a pixel clear of the
    // square, in the scheme's text colour: solid on whole device pixels at
    // any scale, and apart from the square whatever its colour, so that it
    // reads the same on every square in a light scheme and a dark one.
    QFETCH(int, square);
    QFETCH(int, owner);
    QFETCH(bool, dark);
    std::optional<TDarkScheme> scheme;
    if (dark)
        scheme.emplace();
    if (owner != 0)
        Give(PlayerOfOwnerCode(TOwnerCode(owner)), {square});
    QTest::keyClicks(GameForm, QString::number(square));
    QCOMPARE(GameForm->Board()->CursorSquare(), square);

    const QImage picture = GameForm->centralWidget()->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    const QRect place = GameForm->Board()->Panel(square)->geometry();
    const QRect outer = place.adjusted(-3, -3, 3, 3);
    const QRect inner = outer.adjusted(2, 2, -2, -2);
    const QColor ink = GameForm->palette().color(QPalette::WindowText);
    const QColor background = GameForm->palette().color(QPalette::Button);
    for (int y = DeviceOf(outer.top(), scale); y < DeviceOf(outer.bottom() + 1, scale); ++y) {
        for (int x = DeviceOf(outer.left(), scale); x < DeviceOf(outer.right() + 1, scale); ++x) {
            const QPoint logical(LogicalOf(x, scale), LogicalOf(y, scale));
            if (place.contains(logical))
                continue;
            const QColor expected = inner.contains(logical) ? background : ink;
            if (picture.pixel(x, y) != expected.rgb())
                QFAIL(qPrintable(QString("device pixel (%1, %2) round square %3 is %4, not %5; see %6")
                                     .arg(x)
                                     .arg(y)
                                     .arg(square)
                                     .arg(picture.pixelColor(x, y).name(), expected.name(),
                                          KeepPicture(picture, QTest::currentDataTag()))));
        }
    }
}

QTEST_MAIN(TestCrispDrawing)
#include "tst_crispdrawing.moc"
