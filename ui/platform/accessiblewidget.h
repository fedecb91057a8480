// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

// Where a widget is on the screen, in the screen's own pixels: what a screen
// reader, a magnifier or a pointer moved by one needs. Qt 6.4 tells them
// its scaled pixels instead, so that on a screen scaled by two every place
// was off by half.
QRect ScreenRectOf(const QWidget *widget);

// What a screen reader learns of one of our widgets, placed in the screen's
// own pixels. The game's windows, squares, dice and buttons use it.
class TAccessibleWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QRect rect() const override;
};

// The program's own accessible widgets that stand in for Qt's: its windows
// (a window or a dialog) and its buttons (a push button with one action,
// Press). Installed once, before the first window is made.
void InstallAccessibleWidgets();
