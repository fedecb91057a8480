// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// One die: a drawing surface of its own, of the size the stored layout gives
// the die (64 x 64), onto which a face picture is copied unscaled from the
// top-left corner, so the picture's two rightmost columns and two bottom rows
// fall outside. On screens with a scale factor the
// surface is enlarged without smoothing, so the dice stay sharp.
class TDieImage : public QWidget {
    Q_OBJECT

public:
    explicit TDieImage(QWidget *parent = nullptr);

    // Copies `face` onto the surface and remembers `value` for screen readers.
    // An empty picture leaves the die as it was.
    void ShowFace(const QImage &face, int value);
    const QImage &Surface() const { return Picture; }
    int Value() const { return FaceValue; }

    // "Left die", "Middle die", "Right die": the start of the accessible name.
    void SetRole(const QString &role);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString NameShowing(int value) const;
    QImage Picture;
    QString Role;
    int FaceValue = 0;
};
