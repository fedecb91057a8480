// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "drawing/storedpictures.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QtTest>

namespace {

// The files of the running process that name `part` in their path.
QStringList MappedFiles(const QString &part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(part) && !found.contains(path))
            found << path;
    }
    return found;
}

} // namespace

// Its own process: the other picture tests read the files the general way.
class TestStoredPictures : public QObject {
    Q_OBJECT

private slots:
    void readWithoutImagePlugins();
};

void TestStoredPictures::readWithoutImagePlugins()
{
    // Reading the pictures must not load the installed image plug-ins (and
    // the libraries behind them) nor the desktop's file-type database: the
    // splash's icon is read before the splash shows.
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"));
    if (plugins.entryList({QStringLiteral("*.so")}, QDir::Files).isEmpty())
        QSKIP("no image plug-in is installed, so none could be loaded");

    // Read ahead, as start-up does, and when asked.
    ReadAheadStoredPictures(DieFaceNames());
    QList<QImage> read;
    for (const QString &face : DieFaceNames())
        read << StoredPicture(face);
    read << ProgramIcon().pixmap(32).toImage();
    QCOMPARE(MappedFiles(QStringLiteral("/imageformats/")), QStringList());
    QCOMPARE(MappedFiles(QStringLiteral("mime.cache")), QStringList());

    // Read as the general way reads them.
    for (int face = 1; face <= 6; ++face)
        QCOMPARE(read.at(face - 1), QImage(QStringLiteral(":/DiceBMP%1").arg(face)));
    QCOMPARE(read.last().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/MAINICON")).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(!MappedFiles(QStringLiteral("/imageformats/")).isEmpty()); // the check above could fail
}

QTEST_MAIN(TestStoredPictures)
#include "tst_storedpictures.moc"
