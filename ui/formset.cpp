// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "formset.h"

#include "Game.h"
#include "Gamechal.h"
#include "Gamefail.h"
#include "formreferences.h"
#include "platform/placement.h"

namespace {

// New Game hides and shows the board; some desktops then stack it above the
// dialogs that stayed open, where the players could not reach them.
void RaiseOpenDialogs()
{
    for (QWidget *dialog :
         {static_cast<QWidget *>(GameChallengeForm), static_cast<QWidget *>(GameFailedChallengeForm)}) {
        if (dialog->isVisible())
            dialog->raise();
    }
}

} // namespace

TFormSet::TFormSet()
{
    GameForm = new TGameForm;
    // The dialogs belong to the main window so that the desktop keeps them
    // above it; they are windows of their own and are shown separately.
    GameChallengeForm = new TGameChallengeForm(GameForm);
    GameFailedChallengeForm = new TGameFailedChallengeForm(GameForm);

    QObject::connect(GameForm, &TGameForm::challengeAllowed, GameChallengeForm, [] { ShowInFront(GameChallengeForm); });
    QObject::connect(GameChallengeForm, &TGameChallengeForm::compensationDue, GameFailedChallengeForm,
                     [] { ShowInFront(GameFailedChallengeForm); });
    QObject::connect(GameForm, &TGameForm::shownAgain, GameForm, RaiseOpenDialogs);
}

TFormSet::~TFormSet()
{
    delete GameFailedChallengeForm;
    GameFailedChallengeForm = nullptr;
    delete GameChallengeForm;
    GameChallengeForm = nullptr;
    delete GameForm;
    GameForm = nullptr;
}
