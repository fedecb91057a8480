// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "findintopic.h"

#include <QList>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// A letter without its accents: the first of its canonical decomposition
// ("é" is "e" and a combining acute accent). One character for each, so
// that a place in the folded text is the same place in the document.
QChar WithoutAccents(QChar letter)
{
    while (letter.decompositionTag() == QChar::Canonical) {
        const QString parts = letter.decomposition();
        if (parts.isEmpty() || parts.front() == letter)
            break;
        letter = parts.front();
    }
    return letter;
}

bool HasAccents(const QString &text)
{
    for (QChar letter : text) {
        if (WithoutAccents(letter) != letter)
            return true;
    }
    return false;
}

// The text as it is compared: in one case, and without accents unless the
// player typed some.
QString Compared(const QString &text, bool keepAccents)
{
    QString compared(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        compared[i] = (keepAccents ? text[i] : WithoutAccents(text[i])).toCaseFolded();
    return compared;
}

} // namespace

QTextCursor FindInTopic(QTextDocument *document, const QString &typed, const QTextCursor &from, bool backwards)
{
    if (typed.isEmpty())
        return {};
    const bool keepAccents = HasAccents(typed);
    const QString wanted = Compared(typed, keepAccents);
    // Where it starts in the document, block by block: a match never runs
    // from one paragraph into the next.
    QList<int> starts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = Compared(block.text(), keepAccents);
        for (qsizetype at = text.indexOf(wanted); at >= 0; at = text.indexOf(wanted, at + 1))
            starts << block.position() + int(at);
    }
    if (starts.isEmpty())
        return {};
    int start = backwards ? starts.last() : starts.first(); // round from the other end
    if (backwards) {
        for (auto at = starts.crbegin(); at != starts.crend(); ++at) {
            if (*at < from.selectionStart()) {
                start = *at;
                break;
            }
        }
    } else {
        for (int at : starts) {
            if (at >= from.selectionEnd()) {
                start = at;
                break;
            }
        }
    }
    QTextCursor found(document);
    found.setPosition(start);
    found.setPosition(start + int(wanted.size()), QTextCursor::KeepAnchor);
    return found;
}
