// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "storedpictures.h"

#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPixmap>

namespace {

QImage ReadStoredPicture(const QString &name)
{
    // The pictures are PNG and their names carry no suffix. Told the format
    // and not to guess, Qt reads them with its own PNG reader; left to
    // guess, or even just told the format, it loads every installed image
    // plug-in (and the libraries behind them) to ask each one, and reads the
    // desktop's file-type database.
    QImageReader reader(name, "PNG");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QMutex ReadAheadMutex;
QHash<QString, QImage> ReadAhead;

} // namespace

QImage StoredPicture(const QString &name)
{
    {
        const QMutexLocker lock(&ReadAheadMutex);
        const auto found = ReadAhead.constFind(name);
        if (found != ReadAhead.cend())
            return *found;
    }
    return ReadStoredPicture(name);
}

void ReadAheadStoredPictures(const QStringList &names)
{
    for (const QString &name : names) {
        const QImage picture = ReadStoredPicture(name);
        const QMutexLocker lock(&ReadAheadMutex);
        ReadAhead.insert(name, picture);
    }
}

QStringList DieFaceNames()
{
    QStringList names;
    for (int face = 1; face <= 6; ++face)
        names << QStringLiteral(":/DiceBMP%1").arg(face);
    return names;
}

QIcon ProgramIcon()
{
    return QIcon(QPixmap::fromImage(StoredPicture(QStringLiteral(":/MAINICON"))));
}
