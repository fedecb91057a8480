// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "excerpt.h"

namespace {

// What becomes of each UTF-16 unit: kept as it is, turned into a space, or dropped.
enum class TKeep { Character, Space, Nothing };

TKeep Kept(char16_t u)
{
    // Line and paragraph breaks become spaces, so the excerpt stays on one line.
    if (u == u'\t' || u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029)
        return TKeep::Space;
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return TKeep::Space;
    // Direction controls and these invisible marks are dropped outright rather than spaced, so no
    // gap is left where they stood.
    if (u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069)
        || u == 0xFEFF || u == 0xFFFE || u == 0xFFFF)
        return TKeep::Nothing;
    return TKeep::Character;
}

} // namespace

QString Excerpt(QStringView text, qsizetype most)
{
    QString excerpt;
    // Only as much is looked at as can be quoted.
    const QStringView head = text.left(most * 4 + 16);
    excerpt.reserve(head.size());
    for (QChar c : head) {
        switch (Kept(c.unicode())) {
        case TKeep::Character:
            excerpt += c;
            break;
        case TKeep::Space:
            excerpt += QLatin1Char(' ');
            break;
        case TKeep::Nothing:
            break;
        }
    }
    // simplified() collapses the runs of spaces made above and trims both ends, so "a\t\tb "
    // becomes "a b".
    excerpt = excerpt.simplified();
    // The ellipsis is also added when the text ran past the part looked at, even if the cleaned
    // part fits.
    if (excerpt.size() > most || head.size() < text.size()) {
        qsizetype cut = std::min(most, excerpt.size());
        // A surrogate pair is never split: a high half left at the cut is dropped along with its
        // low half.
        if (cut > 0 && excerpt[cut - 1].isHighSurrogate())
            --cut;
        excerpt = excerpt.left(cut) + QChar(0x2026);
    }
    return excerpt;
}
