// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "gamefixture.h"

#include "Game.h"
#include "board/dieimage.h"
#include "formset.h"
#include "board/squarepanel.h"
#include "startup.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

TGameFixture::TGameFixture()
{
    // The main window and the dialogs as start-up makes them; no splash.
    const TStartupWindows windows = TStartupWindows::Shipped();
    GameForm = windows.Game();
    GameChallengeForm = windows.Challenge(GameForm);
    GameFailedChallengeForm = windows.FailedChallenge(GameForm);
    ConnectForms();
    GameForm->DiceRoller().Clock = [] { return Noon; };
    GameForm->show();
    if (!WaitUntilActive(GameForm))
        qWarning("the main window did not become active");
}

TGameFixture::~TGameFixture()
{
    DestroyForms();
}

void TGameFixture::ClickSquare(int square)
{
    QTest::mouseClick(GameForm->Panel(square), Qt::LeftButton, {}, QPoint(8, 8));
}

void TGameFixture::DoubleClickSquare(int square)
{
    // A double click arrives as press, release, double-click press, release.
    QWidget *panel = GameForm->Panel(square);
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
    for (int n = 1; n <= SquareCount; ++n)
        owners += QChar('0' + GameForm->GameState().Owners[n]);
    return owners;
}

QStringList TGameFixture::Prompts()
{
    QStringList prompts;
    for (TPlayer p : {TPlayer::Red, TPlayer::Green, TPlayer::Blue, TPlayer::Yellow})
        prompts << GameForm->PromptLabel(p)->text();
    return prompts;
}

QList<int> TGameFixture::Faces()
{
    return {GameForm->Die(1)->Value(), GameForm->Die(2)->Value(), GameForm->Die(3)->Value()};
}

QColor TGameFixture::FieldColour(int square)
{
    const QImage image = GameForm->Panel(square)->grab().toImage();
    return image.pixelColor(8 * image.width() / 16, 8 * image.height() / 16);
}

void TGameFixture::RedClaims(int square)
{
    ClickButton("RollDiceSpeedButton");
    ClickSquare(square);
}

QWidget *TGameFixture::Find(QWidget *window, const char *name)
{
    auto *widget = window->findChild<QWidget *>(QLatin1String(name));
    if (!widget)
        qFatal("no control named %s", name);
    return widget;
}

bool TGameFixture::WaitUntilActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}
