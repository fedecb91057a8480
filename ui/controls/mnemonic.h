// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class QAbstractButton;
class QEvent;

// Clicks `button` at once when `event` is the shortcut of its own mnemonic
// (Alt+letter), instead of Qt's delayed animated click, so that its handler
// runs exactly once per key. False for any other event.
bool ClickOnMnemonic(QAbstractButton *button, QEvent *event);
