// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// Which of Qt's window platforms the game runs on, chosen by the program
// rather than by whichever Qt plugins happen to be installed. On a Wayland
// desktop (WAYLAND_DISPLAY set) the game runs natively, falling back to X11
// should the compositor not answer: through XWayland it is drawn at scale
// 1 and enlarged by the compositor, so that at an output scale of 2 every
// line is blurred, and the placement X11 would allow is not what the
// compositors deliver (they add buttons to the dialogs, or centre them on
// the dice). Elsewhere the game runs on X11. A player's own choice, the
// -platform option or QT_QPA_PLATFORM, always wins.
//
// Call before any application object exists: the choice is handed to Qt
// through QT_QPA_PLATFORM.
void ChoosePlatform(int argc, char *argv[]);
