// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "warmup.h"

#include "platform/formfont.h"
#include "storedpictures.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QThreadPool>

void WarmUpForFirstWindow()
{
    // The application object waits for the pool's threads as it ends.
    QThreadPool::globalInstance()->start([] {
        QDBusConnection::sessionBus();
        // Then, while the splash is made: the board's dice, and the image
        // plug-ins, which Qt loads all to read its own icons (the menu
        // bar's, on the board).
        ReadAheadStoredPictures(DieFaceNames());
        QImageReader::supportedImageFormats();
    });
    QFontDatabase::families();
    // The windows' font, and its bold, which the board's legend uses.
    QFont bold = FormFont();
    bold.setBold(true);
    QFontMetrics(bold).height();
    // The first picture read lists the installed image plug-ins.
    ReadAheadStoredPictures({QStringLiteral(":/MAINICON")});
}
