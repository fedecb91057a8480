// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the top-left corner of a window whose frame is `frame` big goes so
// that the whole window stands centred in `area`: half the room left over on
// each axis, and the area's own edge when the window is larger than the area,
// so that its title bar is never off the screen.
QPoint CentredFramePosition(const QRect &area, const QSize &frame);

// Centres `window`, frame included, on its screen the first time it is
// shown; afterwards it stays where the user puts it. Call from the window's
// showEvent. Most desktops frame a window only as they map it: the window is
// placed with the best frame known then and placed again, once, when its own
// frame turns out different.
void CentreOnFirstShow(QWidget *window);

// Makes a modeless window visible and brings it to the front with the keyboard;
// on Wayland an open one is mapped anew (see MapAgain).
void ShowInFront(QWidget *window);
