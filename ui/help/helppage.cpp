// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "helppage.h"

#include "helppageaccessible.h"

#include "access/accessiblewidget.h"

#include <QAccessible>
#include <QImage>

THelpPage::THelpPage(QWidget *parent) : QTextBrowser(parent)
{
    RegisterAccessible(staticMetaObject, MakeHelpPageAccessible);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    connect(this, &QTextEdit::textChanged, this, &THelpPage::PageChanged);
    connect(this, &QTextEdit::cursorPositionChanged, this, &THelpPage::CaretMoved);
    connect(this, &QTextEdit::selectionChanged, this, &THelpPage::CaretMoved);
}

QVariant THelpPage::loadResource(int type, const QUrl &)
{
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QVariant(QString());
}

bool THelpPage::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab select the next link without a word of it to the
    // page's signals.
    const bool stays = QTextBrowser::focusNextPrevChild(next);
    CaretMoved();
    return stays;
}

void THelpPage::Show(const QString &text, Qt::TextFormat format)
{
    QTextDocument *before = document();
    // The page's own, parented to it so that it asks the page for whatever
    // resource it names.
    auto *next = new QTextDocument(this);
    next->setDefaultFont(before->defaultFont());
    next->setDefaultTextOption(before->defaultTextOption());
    next->setDocumentMargin(before->documentMargin());
    next->setIndentWidth(before->indentWidth());
    next->setDefaultStyleSheet(before->defaultStyleSheet());
    if (format == Qt::RichText)
        next->setHtml(text);
    else
        next->setPlainText(text);
    // The first document is the text control's, which deletes it itself.
    const bool ours = before->parent() == this;
    setDocument(next);
    if (ours)
        before->deleteLater();
}

void THelpPage::PageChanged()
{
    const bool onLink = Current >= 0;
    PageLinks = LinksOf(*document());
    Current = -1;
    ForgetLinksOf(this);
    if (onLink && hasFocus() && QAccessible::isActive())
        TellLinkReached(this, -1);
}

void THelpPage::CaretMoved()
{
    const int before = Current;
    // Tab selects the whole of a link: the keyboard is on that link.
    const QTextCursor caret = textCursor();
    int reached = -1;
    for (int i = 0; i < PageLinks.size(); ++i) {
        if (caret.selectionStart() == PageLinks[i].Range.Start && caret.selectionEnd() == PageLinks[i].Range.End)
            reached = i;
    }
    if (reached == before)
        return;
    Current = reached;
    // A screen reader says the link the keyboard comes to, as it says a
    // control that takes the focus, and the text again when the keyboard
    // leaves the link for the text.
    if (hasFocus() && QAccessible::isActive())
        TellLinkReached(this, reached);
}
