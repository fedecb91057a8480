// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include <QCoreApplication>

TApplication Application;

void TApplication::SetTitle(const QString &title)
{
    AppTitle = title;
    QCoreApplication::setApplicationName(title);
}
