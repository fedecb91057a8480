// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// Which of Qt's window platforms the game runs on, chosen by the program
// rather than by whichever Qt plugins happen to be installed. The game
// places its windows itself (the splash centred, the dialogs centred over
// the dice and kept above the board), which X11 allows and Wayland does
// not. So: X11 whenever there is an X display (on a Wayland desktop that is
// XWayland), falling back to Wayland should it not answer; Wayland itself
// when there is no X display. A player's own choice, the -platform option
// or QT_QPA_PLATFORM, always wins.
//
// Call before any application object exists: the choice is handed to Qt
// through QT_QPA_PLATFORM.
void ChoosePlatform(int argc, char *argv[]);
