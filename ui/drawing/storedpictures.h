// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>
#include <QStringList>

// One of the pictures built into the program: ":/DiceBMP1" to ":/DiceBMP6"
// or ":/MAINICON". A null picture if there is none by that name.
QImage StoredPicture(const QString &name);

// Reads the pictures `names` now, on any thread, so that StoredPicture
// later hands them over at once.
void ReadAheadStoredPictures(const QStringList &names);

// The names of the six die faces, one to six.
QStringList DieFaceNames();

// The program's icon, for the windows that have a frame.
QIcon ProgramIcon();
