// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "forms.h"

#include "Game.h"
#include "Gamechal.h"
#include "Gamefail.h"

TGameForm *GameForm = nullptr;
TGameChallengeForm *GameChallengeForm = nullptr;
TGameFailedChallengeForm *GameFailedChallengeForm = nullptr;

TFormSet::TFormSet()
{
    GameForm = new TGameForm;
    // The dialogs belong to the main window so that the desktop keeps them
    // above it; they are windows of their own and are shown separately.
    GameChallengeForm = new TGameChallengeForm(GameForm);
    GameFailedChallengeForm = new TGameFailedChallengeForm(GameForm);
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
