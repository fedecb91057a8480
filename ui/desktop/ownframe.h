// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// The title-bar buttons a window of the program has. None has maximise:
// every window but the help has a fixed size, and the help is resized by
// its corner.
enum class TFrameButtons {
    None,          // the challenge window: a title only
    Close,         // the dialogs with a system menu, the boxes and the help
    MinimiseClose, // the board
};

// Where the compositor leaves the frames to the program (FramesAreOurs),
// or, for a window without minimise, where it would add one
// (DialogFramesAreOurs), gives `window` a title bar of the program's own along its top: the
// window's whole title, the given buttons, and a drag on it moves the
// window. The window grows by the bar's height and its contents move down
// below it. Call once, before the window is first shown; does nothing
// elsewhere.
void DrawOwnFrame(QWidget *window, TFrameButtons buttons);

// The same on any platform, whatever the compositor: what DrawOwnFrame
// does where the frames are the program's.
void AddOwnFrame(QWidget *window, TFrameButtons buttons);
