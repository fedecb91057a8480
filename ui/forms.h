// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class TGameForm;
class TGameChallengeForm;
class TGameFailedChallengeForm;

// The program's windows, each created once and reached from anywhere by name.
extern TGameForm *GameForm;
extern TGameChallengeForm *GameChallengeForm;
extern TGameFailedChallengeForm *GameFailedChallengeForm;

// Creates the main window and then the two dialogs, hidden, and sets the
// references above; destroys them in reverse order and clears the references.
class TFormSet {
public:
    TFormSet();
    ~TFormSet();
    TFormSet(const TFormSet &) = delete;
    TFormSet &operator=(const TFormSet &) = delete;
};
