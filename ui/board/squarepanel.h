// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "player.h"

#include <QWidget>

// One square of the board: a 16 x 16 well (outer and inner lowered bevel)
// round a 12 x 12 field in the colour of the square's owner. A free square
// takes the button-face colour of the running style when it is painted, so a
// change of colour scheme recolours it at once.
//
// A click is a left press and release inside the square. The second press of
// a double click is ignored, so a double click counts as one click. The square
// never takes the keyboard focus.
class TSquarePanel : public QWidget {
    Q_OBJECT

public:
    explicit TSquarePanel(QWidget *parent = nullptr);

    int Square() const { return Number; }
    void SetSquare(int square);
    // Shows the square as owned by `owner` (FreeSquare for none).
    void SetOwner(TOwnerCode owner);
    // Claims the square as a click on it does: for the keyboard and for
    // assistive technologies.
    void Press() { emit clicked(Number); }
    // The board's keyboard cursor is on this square.
    bool HasCursor() const { return Cursor; }
    void SetCursor(bool on) { Cursor = on; }

    QSize sizeHint() const override { return {16, 16}; }

signals:
    void clicked(int square);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The colour the field is painted in now.
    QColor ResolvedColour() const;
    void UpdateAccessibleName(TOwnerCode owner);

    int Number = 0;
    TSquareColour FieldColour = TSquareColour::ButtonFace();
    bool Pressed = false;
    bool Cursor = false;
};
