// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "readablecolours.h"

#include <algorithm>
#include <cmath>

namespace {

// One sRGB channel, 0 to 1, made linear in light.
double LinearChannel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// `colour` moved by `fraction` of the way to `target`, channel by channel.
QColor Mixed(const QColor &colour, const QColor &target, double fraction)
{
    const auto channel = [fraction](int from, int to) { return int(std::lround(from + (to - from) * fraction)); };
    return QColor(channel(colour.red(), target.red()), channel(colour.green(), target.green()),
                  channel(colour.blue(), target.blue()));
}

// Each step of a button's shade: plainly visible, and far from hiding the
// bar's colour.
constexpr double ShadeStep = 0.15;

} // namespace

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF())
           + 0.0722 * LinearChannel(rgb.blueF());
}

double ContrastRatio(const QColor &one, const QColor &other)
{
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TReadablePair ReadablePair(const QColor &background, const QColor &text)
{
    const QColor opaque = background.toRgb();
    if (ContrastRatio(opaque, text) >= ReadableContrast)
        return {opaque, text.toRgb()};
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return {opaque, ContrastRatio(opaque, black) >= ContrastRatio(opaque, white) ? black : white};
}

QColor ShadeBehind(const TReadablePair &pair, int steps)
{
    const double fraction = std::min(1.0, ShadeStep * steps);
    const bool lightText = RelativeLuminance(pair.Text) > RelativeLuminance(pair.Background);
    const QColor away = Mixed(pair.Background, lightText ? QColor(Qt::black) : QColor(Qt::white), fraction);
    // A shade the eye can tell from the bar; a black bar has none darker.
    constexpr double Noticeable = 1.15;
    if (ContrastRatio(away, pair.Background) >= Noticeable)
        return away;
    const QColor towards = Mixed(pair.Background, pair.Text, fraction);
    return ContrastRatio(towards, pair.Text) >= ReadableContrast ? towards : away;
}
