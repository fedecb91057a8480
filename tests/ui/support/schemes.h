// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPalette>

// A dark colour scheme for the time of a test: light text on dark grey
// buttons and windows, as desktops' dark themes have them. The desktop's
// scheme comes back when it goes.
class TDarkScheme {
public:
    TDarkScheme() : Original(QApplication::palette())
    {
        QPalette scheme = Original;
        scheme.setColor(QPalette::Button, QColor(53, 53, 53));
        scheme.setColor(QPalette::Window, QColor(53, 53, 53));
        scheme.setColor(QPalette::WindowText, QColor(238, 238, 238));
        scheme.setColor(QPalette::ButtonText, QColor(238, 238, 238));
        QApplication::setPalette(scheme);
        QCoreApplication::processEvents();
    }
    ~TDarkScheme() { QApplication::setPalette(Original); }
    TDarkScheme(const TDarkScheme &) = delete;
    TDarkScheme &operator=(const TDarkScheme &) = delete;

private:
    QPalette Original;
};
