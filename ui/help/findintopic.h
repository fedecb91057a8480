// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTextCursor>

class QTextDocument;

// Finding what a player types in a help topic. Case never counts. Accents
// count only when the player typed one: "desafio" and "DESAFIO" find
// "desafío", "uber" finds "über"; "desafío" finds only "desafío".

// The next match of `typed` after `from`'s selection (before it when
// `backwards`), going round from the other end of the document when there is
// none on that side; a null cursor when the document holds none.
QTextCursor FindInTopic(QTextDocument *document, const QString &typed, const QTextCursor &from, bool backwards);
