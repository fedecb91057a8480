// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>

// One of the pictures built into the program: ":/DiceBMP1" to ":/DiceBMP6"
// or ":/MAINICON". A null picture if there is none by that name.
QImage StoredPicture(const QString &name);

// The program's icon, for the windows that have a frame.
QIcon ProgramIcon();
