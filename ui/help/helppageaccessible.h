// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QWidget;
class THelpPage;

// What a screen reader learns of a help page: a read-only text of many
// lines with a caret, whose text is the reader's text (no marks of the text
// engine; a table row is one line, its cells parted by spaces), and whose
// children are its links, each with its own text and a Press action. The
// link the keyboard is on is the page's focused child, so that a screen
// reader says the link when Tab reaches it and "where am I" names the link.
// `page` is a THelpPage.
QAccessibleInterface *MakeHelpPageAccessible(QWidget *page);

// The page has a new topic: the accessible objects of the old links go.
void ForgetLinksOf(THelpPage *page);

// Tells a screen reader that the keyboard is on link number `link`, or
// back on the page's text for -1.
void TellLinkReached(THelpPage *page, int link);
