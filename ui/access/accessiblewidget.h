// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

// What a screen reader learns of one of our widgets. The game's windows,
// squares, dice and buttons use it. Its place, in Qt's scaled pixels as
// every accessible object's, reaches the screen reader in the screen's own
// pixels (screenplaces.h).
class TAccessibleWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
};

// The program's own accessible widgets that stand in for Qt's: its windows
// (a window or a dialog) and its buttons (a push button with one action,
// Press); and the places of every accessible object in the screen's pixels.
// Installed once, before the first window is made.
void InstallAccessibleWidgets();
