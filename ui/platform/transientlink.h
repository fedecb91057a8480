// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Tells the desktop again that the open `dialog` belongs to its owner
// window. Some window managers (openbox among them) drop that link when the
// owner is hidden and do not restore it when the owner comes back, so a
// click on the owner then buries the dialog. They read the link again when
// the dialog's WM_TRANSIENT_FOR property is written, which this does. Does
// nothing on platforms other than X11 and for a hidden dialog.
void RenewTransientLink(QWidget *dialog);
