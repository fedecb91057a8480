// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "gamefixture.h"

#include "Game.h"
#include "board/dieimage.h"
#include "board/gameboard.h"
#include "board/squarepanel.h"
#include "formset.h"
#include "startup.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Game, Program and State reach the fixture only through this pointer, so they need a fixture
// alive.
TGameFixture *Current = nullptr;

} // namespace

TGameFixture::TGameFixture()
{
    Current = this;
    // The main window and the dialogs as start-up makes them; no splash.
    const TStartupWindows windows = TStartupWindows::Shipped();
    // The clock is set before the windows exist, so every roll they make reads Noon and shows 2,
    // 5, 1.
    OwnGame.SetDiceClock([] { return Noon; });
    GameForm = windows.Game(OwnGame, OwnProgram);
    GameChallengeForm = windows.Challenge(OwnGame, GameForm);
    GameFailedChallengeForm = windows.FailedChallenge(OwnGame, GameForm);
    // This runs only once all three windows exist.
    ConnectForms(OwnGame, OwnProgram);
    GameForm->show();
    // A window that never becomes active only warns; the tests still run.
    if (!WaitUntilActive(GameForm))
        qWarning("the main window did not become active");
}

TGameFixture::~TGameFixture()
{
    // The destructor body runs before the members, so the windows go while the game and program
    // they hold are still alive.
    DestroyForms();
    Current = nullptr;
}

GameModel &TGameFixture::Game()
{
    return Current->OwnGame;
}

TApplication &TGameFixture::Program()
{
    return Current->OwnProgram;
}

void TGameFixture::ClickSquare(int square)
{
    QTest::mouseClick(GameForm->Board()->Panel(square), Qt::LeftButton, {}, QPoint(8, 8));
}

void TGameFixture::DoubleClickSquare(int square)
{
    // A double click arrives as press, release, double-click press, release.
    QWidget *panel = GameForm->Board()->Panel(square);
    // These three calls give the press, release, double-click press and release that a real double
    // click sends.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(8, 8));
}

void TGameFixture::ClickButton(const char *name)
{
    QTest::mouseClick(qobject_cast<QPushButton *>(Find(GameForm, name)), Qt::LeftButton);
}

QString TGameFixture::Owners()
{
    QString owners;
    // Owner codes stay within 0..4 between actions, so each square adds exactly one digit.
    for (int n = 1; n <= SquareCount; ++n)
        owners += QChar('0' + State().Owners[n]);
    return owners;
}

QStringList TGameFixture::Prompts()
{
    QStringList prompts;
    for (TPlayer p : {TPlayer::Red, TPlayer::Green, TPlayer::Blue, TPlayer::Yellow})
        prompts << GameForm->Board()->PromptLabel(p)->text();
    return prompts;
}

QList<int> TGameFixture::Faces()
{
    return {GameForm->Board()->Die(1)->Value(), GameForm->Board()->Die(2)->Value(), GameForm->Board()->Die(3)->Value()};
}

QColor TGameFixture::FieldColour(int square)
{
    const QImage image = GameForm->Board()->Panel(square)->grab().toImage();
    // This samples the panel's centre; a 32-pixel-wide panel is read at x 16.
    return image.pixelColor(8 * image.width() / 16, 8 * image.height() / 16);
}

void TGameFixture::RedClaims(int square)
{
    // This claims for Red only while it is Red's turn and Red has not rolled, as on a fresh board.
    ClickButton("RollDiceSpeedButton");
    ClickSquare(square);
}

QWidget *TGameFixture::Find(QWidget *window, const char *name)
{
    auto *widget = window->findChild<QWidget *>(QLatin1String(name));
    // qFatal stops the whole test program, not just the current test function.
    if (!widget)
        qFatal("no control named %s", name);
    return widget;
}

bool TGameFixture::WaitUntilActive(QWidget *window)
{
    // This gives up after 2000 ms and returns false if another window stays active.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}
