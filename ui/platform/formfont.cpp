// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "formfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

QFont FormFont()
{
    QFont system(QStringLiteral("System"));
    system.setPixelSize(13);
    if (QFontInfo(system).family() == QStringLiteral("System"))
        return system;

    QFont plain = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    plain.setWeight(QFont::Normal);
    plain.setPixelSize(8);
    for (int size = 8; size <= FormLineHeight; ++size) {
        QFont candidate = plain;
        candidate.setPixelSize(size);
        if (QFontMetrics(candidate).height() > FormLineHeight)
            break;
        plain = candidate;
    }
    return plain;
}
