// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "About.h"
#include "formreferences.h"
#include "schemes.h"
#include "storedlayout.h"
#include "ui_About.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

using TSplashLayout = TStoredLayout<Ui::TAbout_Form, QDialog>;

QLabel *Label(const char *name)
{
    return About_Form->findChild<QLabel *>(name);
}

} // namespace

class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowKind();
    void drawnPanel();
    void headings_data();
    void headings();
    void iconDrawnAtItsOwnSize();
    void centredOnTheScreen();
    void timerStartsWithTheWindow();
    void timerClosesAndDestroysIt();

private:
    QPointer<TAbout_Form> Splash;
};

void TestSplash::init()
{
    About_Form = new TAbout_Form;
    Splash = About_Form;
}

void TestSplash::cleanup()
{
    delete Splash.data();
    QCOMPARE(About_Form, nullptr);
}

void TestSplash::windowKind()
{
    // A panel without title bar that the desktop neither frames nor
    // activates: the board keeps the keyboard while the splash is up, and
    // closing the splash never ends the program.
    QCOMPARE(About_Form->windowTitle(), QString("About Tallyroll"));
    const Qt::WindowFlags flags = About_Form->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::SplashScreen);
    QVERIFY(flags & Qt::FramelessWindowHint);
    QVERIFY(flags & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(!(flags & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)));
    QVERIFY(About_Form->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(!About_Form->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(About_Form->focusPolicy(), Qt::NoFocus);
    for (QWidget *child : About_Form->findChildren<QWidget *>())
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    About_Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(About_Form));
    QCOMPARE(About_Form->size(), QSize(290, 168));
    QCOMPARE(About_Form->minimumSize(), About_Form->maximumSize());
}

void TestSplash::drawnPanel()
{
    // A button-face panel inside a one-pixel border.
    const QImage image = About_Form->grab().toImage();
    const QPalette palette = About_Form->palette();
    const QRgb ink = palette.color(QPalette::WindowText).rgb();
    for (const QPoint corner : {QPoint(0, 0), QPoint(289, 0), QPoint(0, 167), QPoint(289, 167), QPoint(145, 0),
                                QPoint(0, 84), QPoint(289, 84), QPoint(145, 167)})
        QCOMPARE(image.pixel(corner), ink);
    for (const QPoint inside : {QPoint(1, 1), QPoint(288, 166), QPoint(20, 140), QPoint(270, 100)})
        QCOMPARE(image.pixel(inside), palette.color(QPalette::Button).rgb());
}

void TestSplash::headings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
        const char *scheme = dark ? "dark scheme" : "default scheme";
        QTest::addRow("product name, %s", scheme) << "ProductName"
                                                  << "Tallyroll" << dark;
        QTest::addRow("version, %s", scheme) << "Version"
                                             << "Version: 1.1" << dark;
    }
}

void TestSplash::headings()
{
    // Each heading keeps the left edge the layout gave it and is as wide as
    // its text and a pixel, bold, 11 pixels high, in the scheme's text colour: black
    // in the default scheme, and light on a dark scheme's dark grey, where
    // black would be unreadable.
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, dark);
    std::optional<TDarkScheme> scheme;
    if (dark)
        scheme.emplace();
    QLabel *label = Label(qPrintable(name));
    QCOMPARE(label->text(), text);
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pixelSize(), 11);
    const QRect stored = TSplashLayout().Geometry(qPrintable(name));
    const QFontMetrics metrics = label->fontMetrics();
    QCOMPARE(label->pos(), stored.topLeft());
    QCOMPARE(label->height(), metrics.height());
    QVERIFY(label->width() >= metrics.horizontalAdvance(text));
    QVERIFY(label->width() <= metrics.horizontalAdvance(text) + 2);

    const QRgb ink = dark ? qRgb(238, 238, 238) : qRgb(0, 0, 0);
    const QImage image = About_Form->grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    int inked = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            inked += image.pixel(x, y) == ink;
            black += image.pixel(x, y) == qRgb(0, 0, 0);
        }
    }
    QVERIFY2(inked > 20, "the heading is not drawn in the scheme's text colour");
    if (dark)
        QCOMPARE(black, 0);
}

void TestSplash::iconDrawnAtItsOwnSize()
{
    // The program's icon, unscaled, at the place the layout gives it.
    QLabel *icon = Label("ProgramIcon");
    QCOMPARE(icon->geometry(), TSplashLayout().Geometry("ProgramIcon"));
    const QImage picture(":/MAINICON");
    QCOMPARE(picture.size(), QSize(32, 32));
    QImage expected(32, 32, QImage::Format_RGB32);
    expected.fill(About_Form->palette().color(QPalette::Button));
    QPainter painter(&expected);
    painter.drawImage(0, 0, picture);
    painter.end();
    QCOMPARE(icon->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

void TestSplash::centredOnTheScreen()
{
    // Without a frame the window itself stands in the middle of the screen.
    About_Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(About_Form));
    const QRect screen = About_Form->screen()->availableGeometry();
    QCOMPARE(About_Form->frameGeometry().topLeft(),
             screen.topLeft() + QPoint((screen.width() - 290) / 2, (screen.height() - 168) / 2));
}

void TestSplash::timerStartsWithTheWindow()
{
    // The five seconds count from the window's creation, and may not be
    // shortened by a coarse timer firing early.
    QVERIFY(About_Form->Timer1->isActive());
    QCOMPARE(About_Form->Timer1->interval(), 5000);
    QCOMPARE(About_Form->Timer1->timerType(), Qt::PreciseTimer);
}

void TestSplash::timerClosesAndDestroysIt()
{
    // The first tick hides the splash at once; it is destroyed when the event
    // loop next runs, so it can neither tick again nor be shown again.
    About_Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(About_Form));
    About_Form->Timer1Timer();
    QVERIFY(!Splash->isVisible());
    QVERIFY(!Splash->Timer1->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Splash.isNull());
    QCOMPARE(About_Form, nullptr);
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
