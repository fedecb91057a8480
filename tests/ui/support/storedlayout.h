// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QWidget>

// A window's stored layout as its designer file gives it, before the
// program adjusts anything: `TUi` is the class generated from the layout,
// `TWindow` the kind of window it is laid out on.
template <typename TUi, typename TWindow> class TStoredLayout {
public:
    TStoredLayout() { Ui.setupUi(&Window); }
    QRect Geometry(const char *name) const { return Window.template findChild<QWidget *>(name)->geometry(); }

private:
    TWindow Window;
    TUi Ui;
};
