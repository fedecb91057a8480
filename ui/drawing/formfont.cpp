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
    // Line height grows with the pixel size: start where a sans font's
    // lines usually come out at the layouts' line height (about 8/7 of the
    // pixel size) and step to the largest size that fits. Each size tried
    // is a font loaded on the way to the first window: with a usual font
    // this tries two.
    QFont plain = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    plain.setWeight(QFont::Normal);
    constexpr int Smallest = 8;
    int size = FormLineHeight * 7 / 8;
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
