// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// The board's keyboard cursor: a frame two pixels wide round one square, a
// pixel clear of it, in the colour scheme's text colour, so that it stands
// out from the board's background in a light scheme and a dark one alike,
// whatever the square's own colour. It takes no mouse input and never the
// keyboard focus: the window keeps the keyboard and moves the cursor.
class TBoardCursor : public QWidget {
    Q_OBJECT

public:
    explicit TBoardCursor(QWidget *parent);

    // Frames `square`, a sibling of the cursor, and shows the cursor.
    void Frame(const QWidget *square);

    // How far the frame reaches round the square, and its width.
    static constexpr int Reach = 3;
    static constexpr int Width = 2;

protected:
    void paintEvent(QPaintEvent *event) override;
};
