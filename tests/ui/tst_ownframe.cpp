// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "platform/ownframe.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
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

QTEST_MAIN(TestOwnFrame)
#include "tst_ownframe.moc"
