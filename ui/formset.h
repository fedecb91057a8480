// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// Creates the main window and then the two dialogs, hidden, sets the
// program-wide references to them, and connects who opens whom: the board
// opens the challenge dialog, a failed challenge opens the failed-challenge
// dialog, and open dialogs stay in front of the board when it is shown
// again. Destroys the windows last created first and clears the references.
class TFormSet {
public:
    TFormSet();
    ~TFormSet();
    TFormSet(const TFormSet &) = delete;
    TFormSet &operator=(const TFormSet &) = delete;
};
