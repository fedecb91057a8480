// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// The program's message boxes: captioned "Information", with the
// information icon, modal to the whole program. Each kind of box has a
// caption of its own to translate, the same "Information" in English, so
// that a language may title a question or a report otherwise.
enum class TMessageKind {
    Notice,      // why a move or an answer was refused
    Question,    // a question to answer Yes or No
    StateReport, // the state of the game, on request
};

// Shows `text` with a single "&OK" button; Enter and Esc both press it.
void ShowMessage(QWidget *parent, const QString &text, TMessageKind kind = TMessageKind::Notice);

// Asks `question` with "&Yes" (focused) and "&No"; Esc presses No. True only
// when Yes was pressed: closing the box from its title bar counts as No.
// A screen reader hears `spokenContext`, when given, before the question,
// in place of the caption.
bool AskYesNo(QWidget *parent, const QString &question, const QString &spokenContext = QString());

// The box for a failure that stops the program before it could start:
// captioned "Application Error", with the error icon, `error` and "OK";
// modal to the whole program.
void ShowApplicationError(const QString &error);
