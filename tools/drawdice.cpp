// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
// Writes the die-face pictures and the icon into the folder given, normally
// res/, and the desktop's icons into its folder icons/.
#include "diceart.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = true;
    for (int face = 1; face <= 6; ++face)
        written &= DrawDieFace(face).save(folder.filePath(QStringLiteral("DiceBMP%1.png").arg(face)));
    written &= DrawIcon().save(folder.filePath(QStringLiteral("MAINICON.png")));
    written &= folder.mkpath(QStringLiteral("icons"));
    for (int size : DesktopIconSizes)
        written &= DrawIcon(size).save(folder.filePath(QStringLiteral("icons/tallyroll-%1.png").arg(size)));
    if (!written) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
