// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QAbstractButton;

// The base of the program's fixed-size forms other than the main window.
// A form is made once, hidden, from its stored layout, and kept for the
// whole run. The base gives it what every such form has: a border that
// cannot be resized (the stored size becomes fixed), the form font and the
// button-face background. Each show by the program, but not a restore by the
// desktop, runs FormShow, and the first one centres the window on the
// screen. Esc and a title-bar close click the cancel button.
class TForm : public QDialog {
    Q_OBJECT

public:
    // The room the stored layouts keep between a dialog's edges and its controls.
    static constexpr int EdgeMargin = 8;

    enum class TBorder {
        Dialog,               // a title bar and nothing else
        DialogWithSystemMenu, // a title bar with its menu and Close
        Popup,                // a thin border and no title bar; never takes the focus nor
                              // stands in the taskbar, and the desktop neither frames nor activates it
    };

    explicit TForm(QWidget *parent, TBorder border);

    // Rebuilds the form's contents as it goes from hidden to visible.
    virtual void FormShow() {}
    // Clicks the cancel button; without one, hides the form.
    void reject() override;

protected:
    // The button that Esc and a title-bar close press.
    void SetCancelButton(QAbstractButton *button) { CancelButton = button; }

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QAbstractButton *CancelButton = nullptr;
    TBorder Border;
};
