// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// Keeps screen readers from learning of windows that have never been shown.
//
// The dialogs are made hidden at start-up, and setting up their controls
// tells screen readers of new names. A screen reader that looks at an
// object for such news keeps what it saw, hidden and invisible, and Qt
// tells it later only that the dialog shows, not each control in it: Orca
// then left out every control but the focused one when reading the
// dialog line by line. A window that has never been made on the screen
// is not in the program's tree of accessible objects, so no screen reader
// can know anything of its controls yet; the news of their names and
// descriptions is dropped until it is first shown.
void QuietUnshownWindows();
