// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// What the windows need on Wayland, where the compositor alone places,
// stacks and activates them: a window cannot raise itself, and asking to be
// activated only marks it urgent on many compositors (sway among them). A
// window that is mapped anew, though, is put in front with the keyboard by
// every compositor. Each function does nothing on other platforms, but where
// it says otherwise.

class QWidget;

// True when the program runs natively on Wayland.
bool OnWayland();

// True on Wayland when the compositor leaves the windows' frames to the
// program (weston and GNOME do; sway and KDE draw their own). Qt then draws
// the same frame with minimise, maximise and close round every window,
// fixed-size ones included, and cuts long titles short; the program draws
// its own instead (see ownframe.h).
bool FramesAreOurs();

// True where a dialog draws its own frame: where FramesAreOurs, and on
// KWin, whose frame gives a dialog minimise, and a minimised box then
// blocks the board unseen. A window without a frame of the compositor's
// gets none (Qt asks for none for a frameless window).
bool DialogFramesAreOurs();

// True when the desktop tiles its windows (sway, also for X programs
// through its XWayland, i3, Hyprland: each names its socket to the programs
// it starts). It then floats only windows that belong to another or have a
// fixed size, and ignores where the program places them. On every platform.
bool DesktopTiles();

// Brings the visible `window` to the front with the keyboard by hiding and
// showing it at once, unless it has the keyboard already. Its contents and
// state stay as they were: the forms neither rebuild nor hand the keyboard
// on while this goes on (see IsMappingAgain).
void MapAgain(QWidget *window);

// True while MapAgain hides and shows `window`.
bool IsMappingAgain(const QWidget *window);

// From now on, a window of the program that gets the keyboard while a modal
// box blocks it (the player clicked the board under the box) hands it on to
// the box, which comes to the front. Else the keyboard stays with a window
// that takes no input, and the box, behind it, gets no keys. On X11, where
// the window manager does that itself, a box minimised (KWin lets a player)
// takes the windows it blocks down with it. Installing it again changes nothing.
void PassKeyboardToModalBoxes();
