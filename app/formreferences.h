// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>

class TAbout_Form;
class TGameForm;
class TGameChallengeForm;
class TGameFailedChallengeForm;

// Start-up's handles on the program's windows, by which it wires them
// together, shows them and takes them down: null before they are created
// and after they are destroyed. No window reaches another through them;
// each is handed what it needs when it is made.
extern TGameForm *GameForm;
extern TGameChallengeForm *GameChallengeForm;
extern TGameFailedChallengeForm *GameFailedChallengeForm;
// The splash window, which destroys itself; the handle clears with it.
extern QPointer<TAbout_Form> About_Form;
