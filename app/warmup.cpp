// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "warmup.h"

#include "platform/formfont.h"
#include "storedpictures.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QThreadPool>

void WarmUpForFirstWindow()
{
    // The application object waits for the pool's threads as it ends.
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
    // The first picture read lists the installed image plug-ins (without
    // loading them); the splash's icon is then read at once.
    QThreadPool::globalInstance()->start([] { StoredPicture(QStringLiteral(":/MAINICON")); });
    QFontDatabase::families();
    FormFont();
}
