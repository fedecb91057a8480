// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {
// Room above the items for the caption, and round them for the frame.
constexpr int CaptionHeight = 16;
// Left inset of each column, and half of it is kept clear below the last row; with a width of 200
// and two columns, each column is (200 - 2*8) / 2 = 92 pixels wide.
constexpr int Margin = 8;
} // namespace

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), Buttons(new QButtonGroup(this))
{
    Buttons->setExclusive(true);
}

void TRadioGroup::setColumns(int columns)
{
    // Clamped to at least one, so Arrange never divides by zero columns.
    Columns = qMax(1, columns);
    Arrange();
}

void TRadioGroup::Clear()
{
    // Iterates over a copy, because removeButton changes the group's own list during the loop.
    const QList<QAbstractButton *> items = Buttons->buttons();
    for (QAbstractButton *item : items) {
        Buttons->removeButton(item);
        delete item;
    }
}

void TRadioGroup::AddItem(const QString &text)
{
    auto *item = new QRadioButton(text, this);
    item->setAccessibleName(text);
    // The id is the count before adding, so ids run 0, 1, 2 and Item and ItemIndex work by
    // position; after Clear they start again at 0.
    Buttons->addButton(item, Count());
    Arrange();
    item->show();
}

int TRadioGroup::Count() const
{
    return static_cast<int>(Buttons->buttons().size());
}

int TRadioGroup::ItemIndex() const
{
    // -1 while no item is checked.
    return Buttons->checkedId();
}

QRadioButton *TRadioGroup::Item(int index) const
{
    return qobject_cast<QRadioButton *>(Buttons->button(index));
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    Arrange();
}

void TRadioGroup::Arrange()
{
    const int count = Count();
    if (count == 0)
        return;
    // Rows rounded up, and items fill column by column: five items in two columns make three rows,
    // and item 3 lands in column 1, row 0.
    const int rows = (count + Columns - 1) / Columns;
    const int columnWidth = (width() - 2 * Margin) / Columns;
    const int rowHeight = (height() - CaptionHeight - Margin / 2) / rows;
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        Item(i)->setGeometry(Margin + column * columnWidth, CaptionHeight + row * rowHeight, columnWidth, rowHeight);
    }
}
