// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "formreferences.h"

TGameForm *GameForm = nullptr;
TGameChallengeForm *GameChallengeForm = nullptr;
TGameFailedChallengeForm *GameFailedChallengeForm = nullptr;
TAbout_Form *About_Form = nullptr;
