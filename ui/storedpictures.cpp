// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "storedpictures.h"

#include <QImageReader>
#include <QPixmap>

QImage StoredPicture(const QString &name)
{
    // The pictures are PNG and their names carry no suffix. Told the format
    // and not to guess, Qt reads them with its own PNG reader; left to
    // guess, or even just told the format, it loads every installed image
    // plug-in (and the libraries behind them) to ask each one, and reads the
    // desktop's file-type database, on the way to the first window.
    QImageReader reader(name, "PNG");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon ProgramIcon()
{
    return QIcon(QPixmap::fromImage(StoredPicture(QStringLiteral(":/MAINICON"))));
}
