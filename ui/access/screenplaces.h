// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QRect>

class QWidget;

// Where a place given in Qt's own scaled pixels, as every accessible object
// of Qt 6.4 gives its place, is on the screen in the screen's own pixels:
// what a screen reader, a magnifier or a pointer moved by one needs. The
// place is measured from the top-level `window` it lies in, which is where
// the X server has it (elsewhere where Qt puts it); a control covers the
// device pixels its edges are painted on.
QRect ScreenRectOf(const QRect &scaled, const QWidget *window);

// Installs `factory`, one of the program's own makers of accessible objects,
// and makes sure that every accessible object, whichever factory made it
// (Qt's own included) and whichever object hands it out (a menu bar its
// items, a list its cells), reports its place, its text's places and its
// picture's place in the screen's pixels: a last-installed factory of our
// own, which Qt asks first for every object, wraps the object Qt would
// have made, and each wrapper wraps what it hands out in turn. Every
// factory of the program goes through here; call it before the first
// window is made. A null `factory` installs the wrapping alone.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);
