// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "windows.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

namespace {
constexpr int LineHeight = 16;
const char *const CentredProperty = "tallyrollCentred";
} // namespace

QFont FormFont()
{
    // Used only if font matching really resolves to a family named "System".
    QFont system(QStringLiteral("System"));
    system.setPixelSize(13);
    if (QFontInfo(system).family() == QStringLiteral("System"))
        return system;

    QFont plain = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    plain.setWeight(QFont::Normal);
    plain.setPixelSize(8);
    // Keeps the last size from 8 up whose line height is at most 16: if 13 pixels gives 15 and 14
    // gives 17, 13 is used; if even 8 is too high, 8 stays.
    for (int size = 8; size <= LineHeight; ++size) {
        QFont candidate = plain;
        candidate.setPixelSize(size);
        if (QFontMetrics(candidate).height() > LineHeight)
            break;
        plain = candidate;
    }
    return plain;
}

void SetUpFixedDialog(QWidget *dialog, bool systemMenu)
{
    // Title hint alone under CustomizeWindowHint leaves out the minimise and maximise boxes.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
    dialog->setFont(FormFont());
    // Freezes the current size, so the stored layout's size must be set before this call.
    dialog->setFixedSize(dialog->size());
    dialog->setBackgroundRole(QPalette::Button);
}

void CentreOnFirstShow(QWidget *window)
{
    // The property makes this happen once per window.
    if (window->property(CentredProperty).toBool())
        return;
    window->setProperty(CentredProperty, true);
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Includes the frame only once the desktop has framed the window; before that it equals the
    // client area.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void ShowInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
