// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// What Qt leaves to the X11 desktop about a window and the game must say or
// ask itself. Each does nothing on other platforms.

#include <QRect>

#include <optional>

class QWidget;

// Where the X server has the client area of the top-level `window`, in the
// screen's own pixels; nothing on other platforms or for a window not made.
std::optional<QRect> ServerGeometry(const QWidget *window);

// Tells the desktop again that the open `dialog` belongs to its owner
// window. Some window managers (openbox among them) drop that link when the
// owner is hidden and do not restore it when the owner comes back, so a
// click on the owner then buries the dialog. They read the link again when
// the dialog's WM_TRANSIENT_FOR property is written, which this does. Does
// nothing for a hidden dialog.
void RenewTransientLink(QWidget *dialog);

// Asks the desktop to draw `dialog` with a title bar and border only, a
// close button when `closeButton`, and no minimise or maximise button, and
// to offer neither action. Qt's own Motif hints name the allowed actions
// but not the decorations, and a desktop that draws from the decorations
// (IceWM, for one) then draws every button. openbox draws its buttons
// whatever the hints say; there a minimised dialog takes the whole game
// with it, as the board's own minimise does.
void SetDialogDecorations(QWidget *dialog, bool closeButton);
