// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class GameModel;
class TApplication;

// Connects who opens whom once the main window and the two dialogs exist:
// the board opens the challenge dialog, a failed challenge that owes a
// square opens the failed-challenge dialog, open dialogs stay in front of
// the board when it is shown again, the game's keys work in every window,
// and F1 asks `application` for help about whatever has the keyboard.
void ConnectForms(GameModel &game, TApplication &application);

// Destroys the program's windows that still exist, last created first (the
// help viewer, the failed-challenge dialog, the challenge dialog, the main
// window, then the splash window), and clears their handles.
void DestroyForms();
