// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "gamekeys.h"

#include "Game.h"

#include <QKeyEvent>
#include <QWidget>

TGameKeys::TGameKeys(QWidget *window, const QKeySequence &exitKey) : QObject(window), Window(window), ExitKey(exitKey)
{
    Window->installEventFilter(this);
}

bool TGameKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches the window itself when its focused control had no use
    // for it, and a shortcut of the window's own controls never arrives.
    if (watched != Window || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == TGameForm::StateKey && modifiers == Qt::NoModifier) {
        emit stateAsked();
        return true;
    }
    if (!ExitKey.isEmpty() && QKeyCombination(modifiers, Qt::Key(key->key())) == ExitKey[0]) {
        emit exitAsked();
        return true;
    }
    return false;
}
