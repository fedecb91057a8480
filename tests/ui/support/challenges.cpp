// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "challenges.h"
#include "language/ruletexts.h"

#include "Game.h"
#include "Gamechal.h"
#include "Gamefail.h"
#include "gamefixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

const QString SuccessfulQuestion = QStringLiteral("Was the challenge successful?");

// Find ends the whole test program when `dialog` has no child of that name; the cast then gives
// null only if that child is not a push button.
QPushButton *DialogButton(QWidget *dialog, const char *name)
{
    return qobject_cast<QPushButton *>(TGameFixture::Find(dialog, name));
}

QStringList ListedNames()
{
    QStringList names;
    for (QRadioButton *item : GameChallengeForm->findChildren<QRadioButton *>())
        names << item->text();
    return names;
}

QRadioButton *ListedChallenger(const QString &name)
{
    // Matches the item's text exactly, so an accelerator ampersand in the name must be given too.
    // Gives the first match.
    for (QRadioButton *item : GameChallengeForm->findChildren<QRadioButton *>()) {
        if (item->text() == name)
            return item;
    }
    return nullptr;
}

void OpenChallenge()
{
    TGameFixture::ClickButton("ChallengeSpeedButton");
    // A failed QVERIFY marks the test failed and returns from this helper only; the caller goes
    // on.
    QVERIFY(TGameFixture::WaitUntilActive(GameChallengeForm));
}

void ChooseChallenger(const QString &name)
{
    QRadioButton *item = ListedChallenger(name);
    QVERIFY2(item, qPrintable(name + " is not listed"));
    QTest::mouseClick(item, Qt::LeftButton);
}

void FailChallenge(TGameFixture &game, TPlayer claimer, TPlayer challenger, int square)
{
    // Each Finish press passes the turn one player on round the ring, so at most three presses
    // reach the claimer.
    while (TGameFixture::State().CurrentPlayer != claimer)
        TGameFixture::ClickButton("FinishedSpeedButton");
    TGameFixture::ClickButton("RollDiceSpeedButton");
    TGameFixture::ClickSquare(square);
    OpenChallenge();
    ChooseChallenger(PlayerName(challenger));
    // The answer is queued before OK is pressed. The question box that OK raises is answered No by
    // the polling boxes.
    game.Boxes.Answer({"&No"});
    QTest::mouseClick(DialogButton(GameChallengeForm, "OKBitBtn"), Qt::LeftButton);
    QVERIFY(TGameFixture::WaitUntilActive(GameFailedChallengeForm));
    // Later checks then see only the boxes raised from the failed-challenge dialog on.
    game.Boxes.Shown.clear();
}

void Give(TPlayer player, const QList<int> &squares)
{
    // The change is made on a copy of the state and handed back through Resume, which shows the
    // new owners on the board. Square numbers index Owners directly, so they must lie in 1..36.
    TGameState position = TGameFixture::State();
    for (int square : squares)
        position.Owners[square] = OwnerCodeOf(player);
    TGameFixture::Game().Resume(position);
}
