// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

class QButtonGroup;
class TAnnouncer;
class QRadioButton;

// A captioned group of radio buttons laid out in columns, filled column by
// column: with three items in two columns the first two stand in the left
// column and the third at the top of the right one. It is drawn as a group
// box: an etched frame whose top edge runs through the middle of the
// caption, and the items inside the frame.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int columns READ columns WRITE setColumns)

public:
    // Where the caption starts in the frame's top edge.
    static constexpr int CaptionIndent = 8;

    explicit TRadioGroup(QWidget *parent = nullptr);

    int columns() const { return Columns; }
    void setColumns(int columns);

    // Removes every item; no item is selected afterwards.
    void Clear();
    // Adds an item captioned `text` that stands for `id`, a number of the
    // caller's own (what the item names, never read back from its caption).
    void AddItem(const QString &text, int id = -1);
    int Count() const;
    // The selected item's position, or -1 when none is selected.
    int ItemIndex() const;
    // The selected item's id, or -1 when none is selected.
    int ItemId() const;
    QRadioButton *Item(int index) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Arrange();

    QButtonGroup *Buttons;
    TAnnouncer *News; // says a choice made with the mouse
    QList<int> Ids;   // each item's id, in the items' order
    int Columns = 1;
};
