// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QWidget;

// A push button as a screen reader knows it: named by its caption without
// the accelerator's mark, pressed by its one action, and reached by the
// key of its accelerator. `button` is a QPushButton.
QAccessibleInterface *MakeAccessibleButton(QWidget *button);
