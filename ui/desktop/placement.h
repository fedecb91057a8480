// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the top-left corner of a window whose frame is `frame` big goes so
// that the whole window stands centred in `area`: half the room left over on
// each axis, and the area's own edge when the window is larger than the area,
// so that its title bar is never off the screen.
QPoint CentredFramePosition(const QRect &area, const QSize &frame);

// The largest size of a window's contents, up to `preferred`, that with a
// frame of `frame` stays inside `area`: never taller or wider than the
// screen, so that its title and its bottom row are both on it.
QSize FittedClientSize(const QRect &area, const QSize &preferred, const QMargins &frame);

// Where a window of frame size `whole` goes beside the window whose frame
// is `beside`, inside `area`: on its right where there is room, else on its
// left, its top level with the other's; narrowed to the room there, but
// never below `minimumWidth`. An empty rectangle when neither side has
// room.
QRect FrameBeside(const QRect &area, const QRect &beside, const QSize &whole, int minimumWidth);

// Centres `window`, frame included, on its screen the first time it is
// shown; afterwards it stays where the user puts it. Call from the window's
// showEvent. Most desktops frame a window only as they map it: the window is
// placed with the best frame known then and placed again, once, when its own
// frame turns out different.
void CentreOnFirstShow(QWidget *window);

// The same, but beside `other` (see FrameBeside) where the screen has room,
// narrowed to `minimumWidth` at most; centred where it has none. On
// Wayland and on a tiling desktop, which place the windows, only the
// size: fitted
// to the screen, and shorter than `other` by two lines of text at each end,
// so that a compositor that centres it over `other` leaves `other` in
// reach of a click.
void PlaceBesideOnFirstShow(QWidget *window, const QWidget *other, int minimumWidth);

// Makes a modeless window visible and brings it to the front with the keyboard;
// on Wayland an open one is mapped anew (see MapAgain).
void ShowInFront(QWidget *window);
