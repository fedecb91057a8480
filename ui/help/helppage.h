// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "readertext.h"

#include <QTextBrowser>

// The text of a help topic, read by eye or by ear. It follows no link and
// loads no resource by itself: the viewer decides what a link does, and a
// page shows only its text. It has a caret, as a read-only document does,
// so that a screen reader reads the line the arrows, Home, End and the page
// keys move to; Tab goes from link to link, and Enter follows the link the
// keyboard is on.
class THelpPage : public QTextBrowser {
    Q_OBJECT

public:
    explicit THelpPage(QWidget *parent);

    // Every resource a page names (a picture, a style sheet, whatever the
    // URL) is answered with nothing that shows: a blank pixel for a
    // picture, an empty text for anything else. It must be an answer: with
    // none, the document, and for a picture the text layout itself, would
    // go and read the file the page names.
    QVariant loadResource(int type, const QUrl &name) override;

    // Shows a topic's page, or a notice in plain text, with the caret at
    // its start. Each comes in a document of its own, filled before the
    // page shows it: a screen reader is not sent the whole text as typed
    // in, marks of the text engine and all, but told of a new page.
    void ShowHtml(const QString &html) { Show(html, Qt::RichText); }
    void ShowPlainText(const QString &text) { Show(text, Qt::PlainText); }

    // The page's links, and the one the keyboard is on (-1 for none).
    QList<TPageLink> Links() const { return PageLinks; }
    int CurrentLink() const { return Current; }

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void Show(const QString &text, Qt::TextFormat format);
    void PageChanged();
    void CaretMoved();

    QList<TPageLink> PageLinks;
    int Current = -1;
};
