// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "mnemonic.h"

#include <QAbstractButton>
#include <QShortcutEvent>

bool ClickOnMnemonic(QAbstractButton *button, QEvent *event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    auto *shortcut = static_cast<QShortcutEvent *>(event);
    // An ambiguous key, whose letter several widgets share, and any other button's letter go on to
    // Qt's own handling.
    if (shortcut->isAmbiguous() || shortcut->key() != QKeySequence::mnemonic(button->text()))
        return false;
    // Returning true lets the caller skip the base handler, so the button clicks once.
    button->click();
    return true;
}
