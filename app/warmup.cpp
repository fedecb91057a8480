// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "warmup.h"

#include "drawing/formfont.h"
#include "drawing/storedpictures.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QThreadPool>

#include <atomic>

namespace {

std::atomic<bool> BusConnected{false};

} // namespace

void WarmUpForFirstWindow()
{
    // The application object waits for the pool's threads as it ends.
    QThreadPool::globalInstance()->start([] {
        QDBusConnection::sessionBus();
        BusConnected = true;
    });
    QFontDatabase::families();
    // The first picture read lists the installed image plug-ins.
    ReadAheadStoredPictures({QStringLiteral(":/MAINICON")});
    // The splash waits for the bus anyway: while it is still connecting,
    // the board's font and its bold (the legend's) load here; with the bus
    // already there they wait for the board, so as not to delay the splash.
    if (!BusConnected) {
        QFont bold = FormFont();
        bold.setBold(true);
        QFontMetrics(bold).height();
    }
    // While the splash is made: the board's dice, and the image plug-ins,
    // which Qt loads all to read its own icons (the menu bar's, on the
    // board).
    QThreadPool::globalInstance()->start([] {
        ReadAheadStoredPictures(DieFaceNames());
        QImageReader::supportedImageFormats();
    });
}
