// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class QObject;
class QWidget;
class TApplication;

// Every window and control may carry a help context, the number of the help
// topic about it, as its "HelpContext" property (set in the stored
// layouts); none, or 0, means it has none of its own.
unsigned HelpContextOf(const QWidget *widget);

// Makes F1, without Shift, Ctrl or Alt, ask for the help topic of the
// control that has the keyboard focus: the first non-zero help context on
// the way from the control up to its window. The key is used up only when
// the viewer shows the topic. With a menu pulled down, or in a window
// without a help context (a message box, say), F1 does nothing. The key
// asks `application` and works while `keeper` lives; installing it again
// for the same keeper changes nothing.
void InstallHelpKey(const TApplication &application, QObject *keeper);
