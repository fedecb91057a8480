// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A dialog button with a drawn glyph: kind OK shows a green check mark and
// is the dialog's default button, kind Cancel a red cross. Alt+letter clicks
// it without moving the focus, as Enter does.
class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)

public:
    enum Kind { OK, Cancel };
    Q_ENUM(Kind)

    explicit TBitBtn(QWidget *parent = nullptr);

    Kind kind() const { return ButtonKind; }
    void setKind(Kind kind);

protected:
    bool event(QEvent *event) override;

private:
    Kind ButtonKind = OK;
};
