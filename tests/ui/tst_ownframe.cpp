// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "desktop/ownframe.h"
#include "drawing/readablecolours.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

// The title bar the windows draw where a Wayland compositor leaves the
// frames to the program, added here on the offscreen platform.
class TestOwnFrame : public QObject {
    Q_OBJECT

private slots:
    void storedLayoutMovesBelowTheBar();
    void laidOutContentsMoveBelowTheBar();
    void buttons_data();
    void buttons();
    void closeButtonCloses();
    void buttonsReadOnTheBar_data();
    void buttonsReadOnTheBar();
    void titleReadsOnTheBar_data();
    void titleReadsOnTheBar();
    void titleInTheApplicationFont();
};

namespace {

QWidget *TitleBar(QWidget *window)
{
    return window->findChild<QWidget *>(QStringLiteral("OwnTitleBar"), Qt::FindDirectChildrenOnly);
}

QStringList ButtonNames(QWidget *window)
{
    QStringList names;
    for (const QToolButton *button : TitleBar(window)->findChildren<QToolButton *>())
        names << button->accessibleName();
    return names;
}

QToolButton *ButtonNamed(QWidget *window, const QString &name)
{
    for (QToolButton *button : TitleBar(window)->findChildren<QToolButton *>()) {
        if (button->accessibleName() == name)
            return button;
    }
    return nullptr;
}

// The desktop colour schemes the bar must read in: Fusion's own light one,
// a common dark one, and one whose selection colours are grey on grey.
QPalette Scheme(const QString &name)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = fusion->standardPalette();
    if (name == QLatin1String("dark")) {
        palette.setColor(QPalette::Window, QColor(0x2a2e32));
        palette.setColor(QPalette::WindowText, QColor(0xfcfcfc));
        palette.setColor(QPalette::Highlight, QColor(0x3daee9));
        palette.setColor(QPalette::HighlightedText, QColor(0xfcfcfc));
        palette.setColor(QPalette::Mid, QColor(0x3b4045));
    } else if (name == QLatin1String("awkward")) {
        palette.setColor(QPalette::Highlight, QColor(0x777777));
        palette.setColor(QPalette::HighlightedText, QColor(0x888888));
        palette.setColor(QPalette::Mid, QColor(0x777777));
        palette.setColor(QPalette::WindowText, QColor(0x888888));
    }
    return palette;
}

// A desktop colour scheme for the time of a test.
class TScheme {
public:
    explicit TScheme(const QPalette &palette) : Original(QApplication::palette()) { QApplication::setPalette(palette); }
    ~TScheme() { QApplication::setPalette(Original); }
    TScheme(const TScheme &) = delete;
    TScheme &operator=(const TScheme &) = delete;

private:
    QPalette Original;
};

// Two windows with bars, one of them active: the bar of `active` or of the
// other, as painted.
class TTwoWindows {
public:
    TTwoWindows()
    {
        for (QWidget *window : {&Board, &Other}) {
            window->resize(320, 120);
            AddOwnFrame(window, TFrameButtons::MinimiseClose);
        }
        Board.setWindowTitle(QStringLiteral("Game: Challenge Failed"));
        Other.setWindowTitle(QStringLiteral("Tallyroll: Challenge"));
    }

    // Shows both and gives `Board` the keyboard; false where the platform
    // did not.
    bool Show()
    {
        Other.show();
        Board.show();
        if (!QTest::qWaitForWindowExposed(&Board) || !QTest::qWaitForWindowExposed(&Other))
            return false;
        Board.activateWindow();
        return QTest::qWaitForWindowActive(&Board) && !Other.isActiveWindow();
    }

    QWidget Board;
    QWidget Other;
};

// Where the logical rectangle `area` of a widget lies in its grab.
QRect InGrab(const QRect &area, const QImage &grab)
{
    const qreal scale = grab.devicePixelRatio();
    return QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale).toAlignedRect();
}

// The pixels of `area` in `grab` that contrast at least ReadableContrast
// with `ground`, and the highest contrast among them.
struct TReadablePixels {
    int Count = 0;
    double Best = 1;
};

TReadablePixels ReadablePixels(const QImage &grab, const QRect &area, const QColor &ground)
{
    TReadablePixels found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double contrast = ContrastRatio(grab.pixelColor(x, y), ground);
            found.Best = qMax(found.Best, contrast);
            if (contrast >= ReadableContrast)
                ++found.Count;
        }
    }
    return found;
}

void AddSchemeRows(const std::function<void(const QString &, const QPalette &, bool)> &add)
{
    for (const QString scheme : {"light", "dark", "awkward"}) {
        for (const bool active : {true, false})
            add(scheme + (active ? QStringLiteral(", active") : QStringLiteral(", inactive")), Scheme(scheme), active);
    }
}

} // namespace

void TestOwnFrame::storedLayoutMovesBelowTheBar()
{
    // A dialog of fixed positions keeps every control where its layout puts
    // it, below the bar: nothing hides under the title.
    QDialog dialog;
    dialog.resize(268, 166);
    auto *button = new QPushButton(QStringLiteral("&Cancel"), &dialog);
    button->setGeometry(31, 120, 89, 33);
    AddOwnFrame(&dialog, TFrameButtons::None);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const int bar = TitleBar(&dialog)->height();
    QVERIFY(bar > 0);
    QCOMPARE(TitleBar(&dialog)->geometry(), QRect(0, 0, 268, bar));
    QCOMPARE(dialog.size(), QSize(268, 166 + bar));
    QCOMPARE(button->geometry(), QRect(31, 120, 89, 33));
    QCOMPARE(button->mapTo(&dialog, QPoint(0, 0)), QPoint(31, 120 + bar));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

void TestOwnFrame::laidOutContentsMoveBelowTheBar()
{
    // A window with a layout grows by the bar, its contents below it.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("Was the challenge successful?"), &window);
    layout->addWidget(label);
    window.setWindowTitle(QStringLiteral("Information"));
    AddOwnFrame(&window, TFrameButtons::Close);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const int bar = TitleBar(&window)->height();
    QCOMPARE(label->y(), bar);
    QCOMPARE(TitleBar(&window)->width(), window.width());
    window.resize(window.width() + 50, window.height());
    QCOMPARE(TitleBar(&window)->width(), window.width());
}

void TestOwnFrame::buttons_data()
{
    QTest::addColumn<TFrameButtons>("buttons");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("the challenge window: none") << TFrameButtons::None << QStringList();
    QTest::newRow("the dialogs and boxes: close") << TFrameButtons::Close << QStringList{"Close"};
    QTest::newRow("the board: minimise and close") << TFrameButtons::MinimiseClose << QStringList{"Minimise", "Close"};
}

void TestOwnFrame::buttons()
{
    // Only the buttons the window has, never maximise.
    QFETCH(TFrameButtons, buttons);
    QFETCH(QStringList, names);
    QDialog dialog;
    dialog.resize(200, 100);
    AddOwnFrame(&dialog, buttons);
    QCOMPARE(ButtonNames(&dialog), names);
}

void TestOwnFrame::closeButtonCloses()
{
    // The bar's close does what the title bar's close does: the window's
    // own close, which a dialog answers as Cancel.
    QDialog dialog;
    dialog.resize(200, 100);
    AddOwnFrame(&dialog, TFrameButtons::Close);
    bool rejected = false;
    connect(&dialog, &QDialog::rejected, this, [&rejected] { rejected = true; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TitleBar(&dialog)->findChild<QToolButton *>()->click();
    QVERIFY(rejected);
    QVERIFY(!dialog.isVisible());
}

void TestOwnFrame::buttonsReadOnTheBar_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("state");
    AddSchemeRows([](const QString &row, const QPalette &palette, bool active) {
        for (const QString button : {"Minimise", "Close"}) {
            for (const QString state : {"plain", "hovered", "pressed"}) {
                QTest::addRow("%s, %s, %s", qPrintable(row), qPrintable(button), qPrintable(state))
                    << palette << active << button << state;
            }
        }
    });
}

void TestOwnFrame::buttonsReadOnTheBar()
{
    // A player sees the minimise and close glyphs plainly, on the bar of
    // the window with the keyboard and of any other, in light, dark and
    // grey desktop colours, and while the pointer is on a button or
    // presses it.
    QFETCH(QPalette, palette);
    QFETCH(bool, active);
    QFETCH(QString, button);
    QFETCH(QString, state);
    TScheme scheme(palette);
    TTwoWindows windows;
    QVERIFY(windows.Show());
    QWidget *window = active ? &windows.Board : &windows.Other;
    QToolButton *subject = ButtonNamed(window, button);
    QVERIFY(subject);
    if (state == QLatin1String("hovered")) {
        // What QApplication marks when the pointer enters the button; the
        // offscreen platform's pointer reaches only one of two windows
        // that lie on each other.
        subject->setAttribute(Qt::WA_UnderMouse);
        QVERIFY(subject->underMouse());
    } else if (state == QLatin1String("pressed")) {
        subject->setDown(true);
    }

    QWidget *bar = TitleBar(window);
    const QImage grab = bar->grab().toImage();
    const QRect box = InGrab(subject->geometry(), grab);
    // The bar's colour just left of the buttons, on its top row.
    const QRect buttons = InGrab(bar->childrenRect(), grab);
    const QColor barColour = grab.pixelColor(buttons.left() - 1, 0);
    // What lies behind the glyph: the bar, or the shade of a button under
    // the pointer or held down, a fifth of the way down from its top.
    const QColor ground = grab.pixelColor(box.center().x(), box.top() + box.height() / 5);
    if (state == QLatin1String("plain"))
        QCOMPARE(ground, barColour);
    else
        QVERIFY2(ground != barColour, "a button under the pointer or held down looks no different");

    // The glyph sits in the middle half of the button, clear of any frame
    // round it.
    const QRect middle = box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4);
    const TReadablePixels glyph = ReadablePixels(grab, middle, ground);
    qInfo("%s on %s: %.2f:1, %d pixels", qPrintable(button), qPrintable(ground.name()), glyph.Best, glyph.Count);
    // At least a stroke half the button long, wholly in a readable colour.
    QVERIFY2(glyph.Count >= box.height() / 2,
             qPrintable(QStringLiteral("%1 pixels of the glyph reach %2:1 on %3; the best is %4:1")
                            .arg(glyph.Count)
                            .arg(ReadableContrast)
                            .arg(ground.name())
                            .arg(glyph.Best, 0, 'f', 2)));
}

void TestOwnFrame::titleReadsOnTheBar_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("active");
    AddSchemeRows([](const QString &row, const QPalette &palette, bool active) {
        QTest::newRow(qPrintable(row)) << palette << active;
    });
}

void TestOwnFrame::titleReadsOnTheBar()
{
    // The window's title reads on the bar as well as its buttons do.
    QFETCH(QPalette, palette);
    QFETCH(bool, active);
    TScheme scheme(palette);
    TTwoWindows windows;
    QVERIFY(windows.Show());
    QWidget *bar = TitleBar(active ? &windows.Board : &windows.Other);
    const QImage grab = bar->grab().toImage();
    const QRect buttons = InGrab(bar->childrenRect(), grab);
    const QColor barColour = grab.pixelColor(buttons.left() - 1, 0);
    const QRect title(0, 0, buttons.left(), grab.height());

    const TReadablePixels text = ReadablePixels(grab, title, barColour);
    qInfo("title on %s: %.2f:1, %d pixels", qPrintable(barColour.name()), text.Best, text.Count);
    // Letters' stems, many pixels of them, wholly in a readable colour.
    QVERIFY2(text.Count >= grab.height(),
             qPrintable(QStringLiteral("%1 pixels of the title reach %2:1 on %3; the best is %4:1")
                            .arg(text.Count)
                            .arg(ReadableContrast)
                            .arg(barColour.name())
                            .arg(text.Best, 0, 'f', 2)));
}

void TestOwnFrame::titleInTheApplicationFont()
{
    // The board sets a font of its own for its contents; its title still
    // looks like every other window's, in a bar of the same height.
    QWidget plain;
    QWidget ownFont;
    QFont large = QApplication::font();
    large.setPointSize(14);
    large.setBold(true);
    ownFont.setFont(large);
    QVERIFY(QFontMetrics(ownFont.font()).height() != QFontMetrics(plain.font()).height());
    for (QWidget *window : {&plain, &ownFont}) {
        window->resize(320, 120);
        window->setWindowTitle(QStringLiteral("Tallyroll"));
        AddOwnFrame(window, TFrameButtons::Close);
    }

    QCOMPARE(TitleBar(&ownFont)->height(), TitleBar(&plain)->height());
    const QImage plainTitle = TitleBar(&plain)->grab().toImage();
    const QImage ownFontTitle = TitleBar(&ownFont)->grab().toImage();
    const QRect title(0, 0, plainTitle.width() / 2, plainTitle.height());
    QVERIFY2(ReadablePixels(plainTitle, title, plainTitle.pixelColor(0, 0)).Count > 0, "no title painted");
    QCOMPARE(ownFontTitle, plainTitle);

    // The bar's height follows the application's font.
    const QFont original = QApplication::font();
    QApplication::setFont(large);
    QWidget largeApplicationFont;
    largeApplicationFont.resize(320, 120);
    AddOwnFrame(&largeApplicationFont, TFrameButtons::Close);
    QApplication::setFont(original);
    QVERIFY(TitleBar(&largeApplicationFont)->height() > TitleBar(&plain)->height());
}

QTEST_MAIN(TestOwnFrame)
#include "tst_ownframe.moc"
