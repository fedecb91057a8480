// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QWidget;

// What a screen reader learns of a square: a button named as the square
// ("Square 7, Red"), focused while the board's cursor is on it, with one
// action, "Claim", that claims it as a click would. `square` is a TSquarePanel.
QAccessibleInterface *MakeSquareAccessible(QWidget *square);
