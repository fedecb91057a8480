// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "formreferences.h"

#include "About.h"

TGameForm *GameForm = nullptr;
TGameChallengeForm *GameChallengeForm = nullptr;
TGameFailedChallengeForm *GameFailedChallengeForm = nullptr;
QPointer<TAbout_Form> About_Form;
