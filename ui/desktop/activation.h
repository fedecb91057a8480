// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Gives the keyboard to `window`, a visible top-level window of ours.
//
// Hiding the active window and showing it again (New Game does) can leave
// Qt with no active window while the desktop still sends the keys to it:
// the desktop never took the focus away, so it tells Qt of no change, and
// every key is dropped until a click. Asking the desktop alone does not
// mend that; Qt is told too.
void GiveKeyboardTo(QWidget *window);
