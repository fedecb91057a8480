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
    // One thread of the pool, started once: the splash's icon (the first
    // picture read also lists the installed image plug-ins), the session
    // bus, then the board's dice and the image plug-ins, which Qt loads all
    // to read its own icons (the menu bar's, on the board). A second thread
    // would cost its start and its memory for work that is done long before
    // it is needed. The application object waits for the pool as it ends.
    QThreadPool::globalInstance()->start([] {
        ReadAheadStoredPictures({QStringLiteral(":/MAINICON")});
        QDBusConnection::sessionBus();
        BusConnected = true;
        ReadAheadStoredPictures(DieFaceNames());
        QImageReader::supportedImageFormats();
    });
    QFontDatabase::families();
    // The splash waits for the bus anyway: while it is still connecting,
    // the board's font and its bold (the legend's) load here; with the bus
    // already there they wait for the board, so as not to delay the splash.
    if (!BusConnected) {
        QFont bold = FormFont();
        bold.setBold(true);
        QFontMetrics(bold).height();
    }
}
