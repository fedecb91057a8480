// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class TAbout_Form;
class TGameForm;
class TGameChallengeForm;
class TGameFailedChallengeForm;

// The program's windows, each created once and reached from anywhere by
// name; null before they are created and after they are destroyed.
extern TGameForm *GameForm;
extern TGameChallengeForm *GameChallengeForm;
extern TGameFailedChallengeForm *GameFailedChallengeForm;
// The splash window; cleared when it destroys itself.
extern TAbout_Form *About_Form;
