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
