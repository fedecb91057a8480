// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

class QWidget;

// The font of every window: "System" where the desktop has it, otherwise the
// plain default font at the largest size whose lines are 16 pixels high, so
// that texts fit the stored layouts.
QFont FormFont();

// Gives a dialog built from its stored layout the frame every dialog of the
// program has: a fixed size, the form font, the button-face background, and
// a dialog border with no minimise or maximise box. `systemMenu` adds the
// system menu with its Close command.
void SetUpFixedDialog(QWidget *dialog, bool systemMenu);

// Centres `window` on its screen the first time it is shown; afterwards it
// stays where the user puts it. Call from the window's showEvent.
void CentreOnFirstShow(QWidget *window);

// Makes a modeless window visible and brings it to the front.
void ShowInFront(QWidget *window);
