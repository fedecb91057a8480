// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QTextDocument;

// A help page as a screen reader hears it. The text engine keeps marks of
// its own between table cells and at the ends of tables and paragraphs;
// spoken as they are, they reach the player as odd sounds or not at all.
// Here each mark becomes what a reader expects in its place, a space
// between the cells of a row and a line break elsewhere, one character for
// one, so that an offset in the reader's text is the same position in the
// page and the caret needs no translation.

// A run of the page's text, from Start up to End.
struct TTextRange {
    int Start = 0;
    int End = 0;
    bool operator==(const TTextRange &) const = default;
};

// The page's text with its marks written as a reader hears them.
QString ReaderText(const QTextDocument &page);

// The page's lines as a reader reads them, in order, from the start of the
// text to its end with nothing left out: each line as the page lays it
// out, except that a table row is one line, its cells side by side. Each
// line holds the break that ends it.
QList<TTextRange> ReaderLines(const QTextDocument &page);

// A link of the page: where its text is, the text, and where it leads.
struct TPageLink {
    TTextRange Range;
    QString Text;
    QUrl Target;
};
QList<TPageLink> LinksOf(const QTextDocument &page);
