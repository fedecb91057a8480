// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "htmltokens.h"

#include <QString>

// The reader of a help topic's markup. It accepts the few elements a help
// page needs (headings, paragraphs, lists, links, emphasis, code, simple
// tables) with the few attributes they use, builds a tree of them, and
// writes a fresh page from that tree: the file's own markup never reaches
// Qt's rich-text reader, only elements we accepted and text we escaped.
//
// It also bounds what drives the text layout's work: blocks of text,
// characters, elements, cells and how deep they nest. Each bound is a few
// times what a help file of ours holds; bench/helpbounds.sh builds the worst
// file each bound and each pair of bounds let through and measures it (the
// figures are in the README).
struct THelpMarkup {
    // Elements inside each other (the layout recurses for each).
    static constexpr int MaxNesting = 16;
    // Tables inside tables: each level lays its cells out again, so that the
    // time multiplies with each one. Ours use none.
    static constexpr int MaxTableNesting = 1;
    // Letters in a word, counting no-break spaces as letters, since the line
    // may not break there either: a word longer than a line is broken
    // letter by letter, slowly.
    static constexpr int MaxWord = 200;
    // Elements in a topic; our largest topic has some 200.
    static constexpr int MaxElements = 1000;
    // Blocks of text in a topic: each paragraph, heading, list, item, table,
    // row, cell, line break and line of preformatted text. Qt adds each
    // block of a list at a cost in proportion to the list; ours have under
    // 50 blocks.
    static constexpr int MaxBlocks = 500;
    // Table cells in a topic; ours have under 20.
    static constexpr int MaxCells = 200;
    // Characters between two line breaks; our longest paragraph has about
    // 1,000.
    static constexpr int MaxLine = 5000;
    // Characters in a topic, each shaped and laid out; our longest has
    // under 6,000.
    static constexpr int MaxPage = 20000;

    enum class TProblem {
        None,
        Element,
        Attribute,
        Tag,
        Nesting,
        Tables,
        Word,
        Elements,
        Blocks,
        Cells,
        Line,
        Page,
        Unfinished
    };
    struct TCheck {
        TProblem Problem = TProblem::None;
        QString What; // the element, attribute or start of the word
        int Line = 0;
    };

    struct TPage {
        TCheck Check;        // what keeps the topic from being shown, if anything
        bool Closed = false; // whether the topic's end was found
        QString Html;        // the page rebuilt from what was accepted
        QString Title;       // the plain text of its first main heading
    };

    // Reads a topic from `tokens` up to and with the end tag `</section>`.
    static TPage Read(THtmlTokens &tokens);
};
