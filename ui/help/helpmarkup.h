// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What a help topic may hold, so that no help file can make the text
// layout work without end: the few elements a help page needs (headings,
// paragraphs, lists, links, emphasis, code, simple tables), the few
// attributes they use, elements nested at most MaxNesting deep, and words
// of at most MaxWord letters. A help file of ours stays far inside these.
struct THelpMarkup {
    static constexpr int MaxNesting = 16;
    static constexpr int MaxWord = 200;

    // Checks `html`, a topic's text starting on line `firstLine` of the
    // file. Empty when the topic may be shown; otherwise what is wrong, as
    // one of the notices below, its line given in `line`.
    enum class TProblem { None, Element, Attribute, Nesting, Word };
    struct TCheck {
        TProblem Problem = TProblem::None;
        QString What; // the element, attribute or start of the word
        int Line = 0;
    };
    static TCheck Check(const QString &html, int firstLine);
};
