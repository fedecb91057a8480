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
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
    QThreadPool::globalInstance()->start([] {
        // The first picture read lists the installed image plug-ins; the
        // splash's icon and the board's dice are then handed over at once.
        ReadAheadStoredPictures(QStringList{QStringLiteral(":/MAINICON")} + DieFaceNames());
        // Qt reads its own icons (the menu bar's, on the board) by asking
        // every installed image plug-in, which loads them all; here that
        // happens beside the rest of start-up.
        QImageReader::supportedImageFormats();
    });
    QFontDatabase::families();
    // The windows' font, and its bold, which the board's legend uses.
    QFont bold = FormFont();
    bold.setBold(true);
    QFontMetrics(bold).height();
}
