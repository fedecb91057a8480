// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A flat push button of the main window: it shows pressed while the mouse is
// held on it, never stays down and never takes the keyboard focus. Its
// Alt+letter clicks it at once instead of starting a delayed animated click.
class TSpeedButton : public QPushButton {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};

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
