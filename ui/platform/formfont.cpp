// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "formfont.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace {

int LineHeightAt(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

QFont ChooseFormFont()
{
    if (QFontDatabase::hasFamily(QStringLiteral("System"))) {
        QFont system(QStringLiteral("System"));
        system.setPixelSize(13);
        return system;
    }
    // Line height grows with the pixel size: start from the layouts' own
    // character height and step to the largest size that fits, so that only
    // a few sizes of the font are ever loaded.
    QFont plain = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    plain.setWeight(QFont::Normal);
    constexpr int Smallest = 8;
    int size = 13;
    while (size > Smallest && LineHeightAt(plain, size) > FormLineHeight)
        --size;
    while (size < FormLineHeight && LineHeightAt(plain, size + 1) <= FormLineHeight)
        ++size;
    plain.setPixelSize(size);
    return plain;
}

} // namespace

QFont FormFont()
{
    // Chosen once: every window asks for it, and loading a font is slow.
    static const QFont font = ChooseFormFont();
    return font;
}
