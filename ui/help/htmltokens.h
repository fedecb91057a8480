// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Splits the text of a help file into tags, comments and runs of text, as an
// HTML reader would, in one pass from start to end: each character is looked
// at a bounded number of times, so the time grows with the file's size only.
//
// A "<" starts a tag only when a letter follows it ("<p", "</p"); any other
// "<" ("< p", "<1", "<?x", "<!x") is text. A ">" inside a quoted attribute
// value does not end the tag. Nothing here decides what a tag may be; the
// reader of a help page does.
class THtmlTokens {
public:
    struct TAttribute {
        QString Name;  // in lower case
        QString Value; // with its character references resolved
    };
    struct TToken {
        enum class TKind {
            Text,     // Raw: the text, character references unresolved
            StartTag, // Name, Attributes
            EndTag,   // Name
            Comment,
            Unfinished, // a tag that the file ends inside of
            End,
        };
        TKind Kind = TKind::End;
        QStringView Raw;
        QString Name; // in lower case
        QList<TAttribute> Attributes;
        // The tag has more attributes, or a longer name or value, than a tag
        // keeps: Attributes holds those before it, the rest was skipped
        // unread, so that a refused tag costs no more than its length.
        bool Overflow = false;
        int Line = 0; // the line the token starts on
    };

    // What a tag keeps: far more than any element of a help page uses.
    static constexpr int MaxAttributes = 8;
    static constexpr qsizetype MaxAttributeName = 64;
    static constexpr qsizetype MaxAttributeValue = 4096;

    explicit THtmlTokens(QStringView text, int firstLine = 1) : Text(text), Line(firstLine) {}

    TToken Next();

    // Resolves the character reference ("&amp;", "&#38;", "&#x26;") that
    // starts at `at` in `text`: the characters it stands for and the length
    // it takes, or a length of 0 when there is none there. A reference to a
    // character that no text may hold (0, a surrogate, beyond Unicode)
    // stands for nothing.
    struct TReference {
        QString Characters;
        qsizetype Length = 0;
    };
    static TReference Reference(QStringView text, qsizetype at);
    // `text` with every character reference resolved.
    static QString Resolved(QStringView text);

private:
    int LineAt(qsizetype at);
    bool ReadTag(TToken &token, qsizetype nameStart);

    QStringView Text;
    qsizetype At = 0;
    int Line;
    qsizetype Counted = 0; // lines are counted up to here
};
