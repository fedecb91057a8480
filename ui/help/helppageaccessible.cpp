// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "helppageaccessible.h"

#include "helppage.h"
#include "readertext.h"

#include "access/accessiblewidget.h"
#include "access/screenplaces.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// Where the character at `offset` of the page is on the screen, in Qt's
// scaled pixels as every accessible object's place (the screen reader gets
// it in the screen's own, screenplaces.h).
QRect CharacterOnScreen(const THelpPage &page, int offset)
{
    QTextDocument *document = page.document();
    QTextCursor at(document);
    // A document's characterCount() counts a final paragraph separator, so the last caret position
    // is characterCount() - 1; any offset past the end lands there. For "ab" it is 3, so offsets 0
    // to 2 are kept and 7 becomes 2.
    at.setPosition(qBound(0, offset, document->characterCount() - 1));
    const QRect caret = page.cursorRect(at);
    // One pixel wide when there is no layout, or when the position ends its line and no character
    // follows it there.
    int width = 1;
    const QTextBlock block = document->findBlock(at.position());
    if (const QTextLayout *layout = block.layout()) {
        const int inBlock = at.position() - block.position();
        const QTextLine line = layout->lineForTextPosition(inBlock);
        // The width is the caret's move over one character; qAbs keeps right-to-left text
        // positive, and qMax keeps a zero-width character at one pixel.
        if (line.isValid() && inBlock < line.textStart() + line.textLength())
            width = qMax(1, qRound(qAbs(line.cursorToX(inBlock + 1) - line.cursorToX(inBlock))));
    }
    // cursorRect is in viewport coordinates, so its corner is mapped to global ones; the height is
    // the caret's, that of the line.
    return QRect(page.viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
}

// One link of a help page.
class TLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Page is a QPointer, so every member below sees a null page once the page is deleted.
    TLinkAccessible(THelpPage *page, int index, const TPageLink &link) : Page(page), Index(index), Link(link) {}

    // The object stops being valid once the page is gone or has fewer links than its index.
    bool isValid() const override { return Page && Index < Page->Links().size(); }
    // It has no QObject of its own, so Qt knows it only by the Id it is registered under.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Page ? Page->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(Page); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // The name has its whitespace simplified: "Open\n  file" is given as "Open file".
        return t == QAccessible::Name ? Link.Text.simplified() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::Link; }

    QRect rect() const override
    {
        // Empty while the page is hidden; otherwise the union of each character's box, so a link
        // that wraps is covered by one box over both lines.
        QRect covered;
        if (!Page || !Page->isVisible())
            return covered;
        for (int offset = Link.Range.Start; offset < Link.Range.End; ++offset)
            covered |= CharacterOnScreen(*Page, offset);
        return covered;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.linked = true;
        // A link scrolled out of the page is not shown.
        state.invisible = !Page || !Page->isVisible() || !Shown();
        state.offscreen = state.invisible;
        // Focused only as CaretMoved sees it: the page has the focus and the keyboard is on this
        // link's number.
        state.focused = Page && Page->hasFocus() && Page->CurrentLink() == Index;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // Following a link turns the page: not inside the reader's request.
        if (action != pressAction() || !Page)
            return;
        // Anything that changes the page calls Forget, which deletes this object. So the target is
        // copied into the lambda, and the call waits for the event loop. Using Page as the context
        // drops the call if the page is gone first.
        QTimer::singleShot(0, Page, [page = Page, target = Link.Target] {
            if (page)
                emit page->anchorClicked(target);
        });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    bool Shown() const
    {
        // Only the link's first character is checked: a link whose start is scrolled away counts
        // as not shown.
        QTextCursor at(Page->document());
        at.setPosition(Link.Range.Start);
        return Page->viewport()->rect().intersects(Page->cursorRect(at));
    }

    QPointer<THelpPage> Page;
    int Index;
    TPageLink Link;
};

class THelpPageAccessible;

// Each page's own accessible object, which may reach the screen reader
// wrapped (screenplaces.h).
QHash<const THelpPage *, THelpPageAccessible *> &AccessibleOfPage()
{
    // Keyed by the page itself, since queryAccessibleInterface may return a wrapper and not this
    // object.
    static QHash<const THelpPage *, THelpPageAccessible *> pages;
    return pages;
}

class THelpPageAccessible : public TAccessibleWidget, public QAccessibleTextInterface {
public:
    // Both the widget's texts (name, description) and the page's text by offsets.
    using TAccessibleWidget::text;

    // Each new object takes the page's place in the map, replacing any earlier one.
    explicit THelpPageAccessible(THelpPage *page) : TAccessibleWidget(page, QAccessible::EditableText), Own(page)
    {
        AccessibleOfPage().insert(page, this);
    }
    ~THelpPageAccessible() override
    {
        Forget();
        // The entry is removed only if it is still this object's, so one that replaced it stays
        // reachable.
        if (AccessibleOfPage().value(Own) == this)
            AccessibleOfPage().remove(Own);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return TAccessibleWidget::interface_cast(type);
    }

    // The role is EditableText, but the state says read-only and not editable.
    QAccessible::State state() const override
    {
        QAccessible::State state = TAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // The page's own children (its scroll bars) and then its links.
    int childCount() const override { return TAccessibleWidget::childCount() + int(Page()->Links().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const int own = TAccessibleWidget::childCount();
        // Own children come first, then links: with two scroll bars, index 3 is link 1.
        return index < own ? TAccessibleWidget::child(index) : Link(index - own);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only links already made are searched; a link never made cannot be the child asked about.
        for (auto id = LinkIds.cbegin(); id != LinkIds.cend(); ++id) {
            if (QAccessible::accessibleInterface(id.value()) == child)
                return TAccessibleWidget::childCount() + id.key();
        }
        return TAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A point outside the viewport gives -1, which lies in no link's range.
        const int offset = offsetAtPoint(QPoint(x, y));
        const QList<TPageLink> links = Page()->Links();
        for (int i = 0; i < links.size(); ++i) {
            if (offset >= links[i].Range.Start && offset < links[i].Range.End)
                return Link(i);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return Page()->hasFocus() && Page()->CurrentLink() >= 0 ? Link(Page()->CurrentLink()) : nullptr;
    }

    // The accessible object of link number `index`, made when first asked
    // for and kept until the topic changes.
    QAccessibleInterface *Link(int index) const
    {
        const QList<TPageLink> links = Page()->Links();
        if (index < 0 || index >= links.size())
            return nullptr;
        // A link already made is looked up in Qt's cache by its Id, so the same object is returned
        // each time.
        if (const auto known = LinkIds.constFind(index); known != LinkIds.cend())
            return QAccessible::accessibleInterface(known.value());
        auto *link = new TLinkAccessible(Page(), index, links[index]);
        // Registering hands the object to Qt's cache; Forget deletes it by its Id. LinkIds is
        // mutable so that this const lookup can fill it.
        LinkIds.insert(index, QAccessible::registerAccessibleInterface(link));
        return link;
    }

    void Forget()
    {
        // After this, link numbers refer to the new topic's links, and new objects are made for
        // them.
        for (const QAccessible::Id id : std::as_const(LinkIds))
            QAccessible::deleteAccessibleInterface(id);
        LinkIds.clear();
    }

    // The text, as a reader hears it.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const QTextCursor caret = Page()->textCursor();
        // There is only ever selection 0; any other index, or no selection, reports 0 to 0.
        const bool any = selectionIndex == 0 && caret.hasSelection();
        *startOffset = any ? caret.selectionStart() : 0;
        *endOffset = any ? caret.selectionEnd() : 0;
    }
    int selectionCount() const override { return Page()->textCursor().hasSelection() ? 1 : 0; }
    // The page has one cursor, so adding a selection replaces the one there is.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        QTextCursor caret = Page()->textCursor();
        caret.clearSelection();
        Page()->setTextCursor(caret);
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor caret = Page()->textCursor();
        caret.setPosition(Bounded(startOffset));
        // The anchor goes to the start and the caret to the end, so a start after the end gives a
        // backward selection.
        caret.setPosition(Bounded(endOffset), QTextCursor::KeepAnchor);
        Page()->setTextCursor(caret);
    }
    int cursorPosition() const override { return Page()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor caret = Page()->textCursor();
        caret.setPosition(Bounded(position));
        Page()->setTextCursor(caret);
    }
    QString text(int startOffset, int endOffset) const override
    {
        // The text is the reader's, not the raw document's; an end of -1 means its end. On ten
        // characters, text(2, -1) is mid(2, 8).
        const QString all = ReaderText(*Page()->document());
        if (endOffset < 0 || endOffset > all.size())
            endOffset = int(all.size());
        startOffset = qBound(0, startOffset, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    // Counted on the raw text, in the same units as the caret positions the other methods use.
    int characterCount() const override { return int(Page()->document()->toRawText().size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        // Only lines are the page's own; every other boundary is left to Qt's default, which works
        // through text().
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        return TextOfLine(offset, 0, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        return TextOfLine(offset, -1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        return TextOfLine(offset, 1, startOffset, endOffset);
    }
    QRect characterRect(int offset) const override
    {
        return Page()->isVisible() ? CharacterOnScreen(*Page(), offset) : QRect();
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = Page()->viewport()->mapFromGlobal(point);
        if (!Page()->viewport()->rect().contains(local))
            return -1;
        // The offset is the caret position nearest the point.
        return Page()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Selecting the range puts the caret at its end, and ensureCursorVisible then scrolls that
        // end into view.
        setSelection(0, startIndex, endIndex);
        Page()->ensureCursorVisible();
    }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // No attributes: one empty run spans the whole text.
        return QString();
    }

private:
    // The cast holds because only MakeHelpPageAccessible makes this object, and always for a
    // THelpPage.
    THelpPage *Page() const { return static_cast<THelpPage *>(widget()); }
    // The range is 0 to characterCount(), both ends included.
    int Bounded(int offset) const { return qBound(0, offset, characterCount()); }

    // The line at `offset` by the page's own lines, or the line before it
    // (`step` -1) or after it (1). Words and sentences are Qt's, found in
    // the reader's text.
    QString TextOfLine(int offset, int step, int *startOffset, int *endOffset) const
    {
        *startOffset = *endOffset = -1;
        const QList<TTextRange> lines = ReaderLines(*Page()->document());
        if (lines.isEmpty())
            return QString();
        // The line that holds the offset; the end of the text is on the last.
        const auto holding = std::upper_bound(lines.cbegin(), lines.cend(), offset,
                                              [](int at, const TTextRange &line) { return at < line.End; });
        const qsizetype index = std::min(qsizetype(holding - lines.cbegin()), lines.size() - 1) + step;
        // Stepping past the first or last line gives an empty text, with both offsets left at -1.
        if (index < 0 || index >= lines.size())
            return QString();
        *startOffset = lines[index].Start;
        *endOffset = lines[index].End;
        return text(*startOffset, *endOffset);
    }

    // The links' accessible objects by their number in the page.
    mutable QHash<int, QAccessible::Id> LinkIds;
    // Kept as the map's key, so the destructor can remove its entry by the same pointer.
    const THelpPage *const Own;
};

THelpPageAccessible *AccessibleOf(THelpPage *page)
{
    // Made if it was not, so that its links are known.
    QAccessible::queryAccessibleInterface(page);
    return AccessibleOfPage().value(page);
}

} // namespace

QAccessibleInterface *MakeHelpPageAccessible(QWidget *page)
{
    // Registered for THelpPage's meta object in the page's constructor, so the widget is always a
    // page.
    return new THelpPageAccessible(static_cast<THelpPage *>(page));
}

void ForgetLinksOf(THelpPage *page)
{
    // Called from PageChanged when the text changes: the objects of the old topic's links are
    // deleted before anyone asks for the new ones.
    if (THelpPageAccessible *accessible = AccessibleOf(page))
        accessible->Forget();
}

void TellLinkReached(THelpPage *page, int link)
{
    // As the screen reader knows the page, wrapped or not, and so its link.
    QAccessibleInterface *accessible = AccessibleOf(page) ? QAccessible::queryAccessibleInterface(page) : nullptr;
    QAccessibleInterface *reached = accessible;
    if (accessible && link >= 0)
        reached = accessible->child(accessible->childCount() - int(page->Links().size()) + link);
    // Nothing is sent when no accessible object exists, or the child is out of range.
    if (!reached)
        return;
    QAccessibleEvent focus(reached, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
