// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "readertext.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

namespace {

// The marks the text engine puts into a document's text for the start and
// the end of a table cell or frame.
constexpr char16_t FrameStart = 0xFDD0;
constexpr char16_t FrameEnd = 0xFDD1;

// The table around `position` that no other table holds, if any.
QTextTable *OutermostTable(const QTextDocument &page, int position)
{
    QTextCursor at(const_cast<QTextDocument *>(&page));
    at.setPosition(position);
    QTextTable *outermost = nullptr;
    for (QTextFrame *frame = at.currentFrame(); frame; frame = frame->parentFrame()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            outermost = table;
    }
    return outermost;
}

// The row of `table` that holds `position`, as a range of text from its
// first cell to the mark after its last.
TTextRange RowAt(QTextTable &table, int position)
{
    const int row = table.cellAt(position).row();
    return {table.cellAt(row, 0).firstPosition(), table.cellAt(row, table.columns() - 1).lastPosition() + 1};
}

} // namespace

QString ReaderText(const QTextDocument &page)
{
    QString text = page.toRawText();
    for (QChar &c : text) {
        switch (c.unicode()) {
        case FrameStart:
        case FrameEnd:
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            c = QLatin1Char('\n');
            break;
        case QChar::ObjectReplacementCharacter:
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    // The mark that ends a cell which has another beside it parts the two.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        QTextCursor at(block);
        QTextTable *table = at.currentTable();
        if (!table)
            continue;
        const QTextTableCell cell = table->cellAt(block.position());
        const bool last = cell.column() + cell.columnSpan() >= table->columns();
        const int end = cell.lastPosition();
        if (!last && end == block.position() + block.length() - 1 && end < text.size())
            text[end] = QLatin1Char(' ');
    }
    return text;
}

QList<TTextRange> ReaderLines(const QTextDocument &page)
{
    const int length = int(page.toRawText().size());
    // The lines exist only once the page is laid out.
    if (QAbstractTextDocumentLayout *layout = page.documentLayout())
        layout->documentSize();
    QList<TTextRange> lines;
    const auto add = [&lines, length](TTextRange line) {
        line.Start = qMax(line.Start, lines.isEmpty() ? 0 : lines.last().End);
        line.End = qMin(line.End, length);
        if (line.End > line.Start)
            lines << line;
    };
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        if (QTextTable *table = OutermostTable(page, block.position())) {
            add(RowAt(*table, block.position()));
            continue;
        }
        const QTextLayout *layout = block.layout();
        const int count = layout ? layout->lineCount() : 0;
        const int blockEnd = block.position() + block.length();
        if (count == 0)
            add({block.position(), blockEnd});
        for (int i = 0; i < count; ++i) {
            const int end = i + 1 < count ? block.position() + layout->lineAt(i + 1).textStart() : blockEnd;
            add({block.position() + layout->lineAt(i).textStart(), end});
        }
    }
    // A mark that no line holds goes with the line before it.
    for (int i = 1; i < lines.size(); ++i)
        lines[i - 1].End = lines[i].Start;
    if (!lines.isEmpty()) {
        lines.first().Start = 0;
        lines.last().End = length;
    }
    return lines;
}

QList<TPageLink> LinksOf(const QTextDocument &page)
{
    QList<TPageLink> links;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!fragment.isValid() || !format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const QUrl target(format.anchorHref());
            const int start = fragment.position();
            // A link in bold and plain type is one link of several pieces.
            if (!links.isEmpty() && links.last().Range.End == start && links.last().Target == target) {
                links.last().Range.End += fragment.length();
                links.last().Text += fragment.text();
                continue;
            }
            links << TPageLink{{start, start + fragment.length()}, fragment.text(), target};
        }
    }
    return links;
}
