// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "player.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

class QPushButton;
class QRadioButton;
class QWidget;
class TGameFixture;

Q_DECLARE_METATYPE(TPlayer)

// Steps of a challenge that several window tests take, as the players take them.

extern const QString SuccessfulQuestion; // "Was the challenge successful?"

// The push button `name` of `dialog`; the test stops if there is none.
QPushButton *DialogButton(QWidget *dialog, const char *name);
// The names the challenge dialog lists, in its order.
QStringList ListedNames();
// The challenge dialog's item for `name`, or null when it is not listed.
QRadioButton *ListedChallenger(const QString &name);
// Presses Challenge on the board and waits for the dialog to take the keyboard.
void OpenChallenge();
// Clicks the item for `name` in the challenge dialog.
void ChooseChallenger(const QString &name);
// Lets `claimer` roll and claim the free `square`, then `challenger` challenge
// and fail, so that the failed-challenge dialog opens; the boxes seen so far
// are forgotten.
void FailChallenge(TGameFixture &game, TPlayer claimer, TPlayer challenger, int square = 7);
// Gives `squares` to `player` and shows them on the board.
void Give(TPlayer player, const QList<int> &squares);
