// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "diceart.h"

#include <QColor>

#include <array>
#include <cmath>
#include <vector>

namespace {

struct TPoint {
    double X;
    double Y;
};

TPoint operator+(TPoint a, TPoint b)
{
    return {a.X + b.X, a.Y + b.Y};
}
TPoint operator-(TPoint a, TPoint b)
{
    return {a.X - b.X, a.Y - b.Y};
}
TPoint operator*(double k, TPoint a)
{
    return {k * a.X, k * a.Y};
}

// The die's corners in picture coordinates, where pixel (x, y) covers the
// unit square from (x, y): the top face's upper corner at the middle of the
// top edge, its side corners on the left and right edges, its lower corner at
// the centre, and the die's lowest corner on the bottom row but one.
constexpr TPoint Top{33, 2};
constexpr TPoint Left{1, 17};
constexpr TPoint Right{65, 17};
constexpr TPoint Centre{33, 32};
constexpr TPoint LeftFoot{1, 49};
constexpr TPoint RightFoot{65, 49};
constexpr TPoint Bottom{33, 64};

constexpr double LineWidth = 2.0;
constexpr double PipRadius = 0.09; // in face units, a face being 1 x 1

const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = qRgb(192, 192, 192);
const QRgb White = qRgb(255, 255, 255);

// A face of the die as a parallelogram: Origin + u * U + v * V for u, v in 0..1.
struct TFace {
    TPoint Origin;
    TPoint U;
    TPoint V;

    TPoint At(double u, double v) const { return Origin + u * U + v * V; }

    // The face coordinates (u, v) of point p.
    TPoint Coordinates(TPoint p) const
    {
        const TPoint d = p - Origin;
        const double det = U.X * V.Y - U.Y * V.X;
        return {(d.X * V.Y - d.Y * V.X) / det, (U.X * d.Y - U.Y * d.X) / det};
    }

    bool Contains(TPoint p) const
    {
        const TPoint c = Coordinates(p);
        return c.X >= 0 && c.X <= 1 && c.Y >= 0 && c.Y <= 1;
    }
};

const TFace TopFace{Top, Right - Top, Left - Top};
const TFace LeftFace{Left, Centre - Left, LeftFoot - Left};
const TFace RightFace{Centre, Right - Centre, Bottom - Centre};

// Pip centres in face coordinates for each value; 0 for a blank face.
std::vector<TPoint> PipLayout(int value)
{
    const double a = 0.25, m = 0.5, b = 0.75;
    switch (value) {
    case 0:
        return {};
    case 1:
        return {{m, m}};
    case 2:
        return {{a, a}, {b, b}};
    case 3:
        return {{a, a}, {m, m}, {b, b}};
    case 4:
        return {{a, a}, {b, a}, {a, b}, {b, b}};
    case 5:
        return {{a, a}, {b, a}, {m, m}, {a, b}, {b, b}};
    default:
        return {{a, a}, {a, m}, {a, b}, {b, a}, {b, m}, {b, b}};
    }
}

bool OnPip(const TFace &face, int value, TPoint p)
{
    const TPoint c = face.Coordinates(p);
    for (const TPoint pip : PipLayout(value)) {
        const double du = c.X - pip.X, dv = c.Y - pip.Y;
        if (du * du + dv * dv <= PipRadius * PipRadius)
            return true;
    }
    return false;
}

double DistanceToSegment(TPoint p, TPoint a, TPoint b)
{
    const TPoint ab = b - a, ap = p - a;
    double t = (ap.X * ab.X + ap.Y * ab.Y) / (ab.X * ab.X + ab.Y * ab.Y);
    t = std::fmax(0.0, std::fmin(1.0, t));
    const TPoint nearest = a + t * ab;
    return std::hypot(p.X - nearest.X, p.Y - nearest.Y);
}

const std::array<TPoint, 6> Silhouette{Top, Right, RightFoot, Bottom, LeftFoot, Left};

bool InsideSilhouette(TPoint p)
{
    return TopFace.Contains(p) || LeftFace.Contains(p) || RightFace.Contains(p);
}

// The colour of the die at a pixel centre: the outline runs two pixels inside
// the silhouette, the inner edges two pixels wide across the edge itself.
QRgb DieColourAt(TPoint p, int top, int left, int right)
{
    if (!InsideSilhouette(p))
        return White;
    for (std::size_t i = 0; i < Silhouette.size(); ++i) {
        if (DistanceToSegment(p, Silhouette.at(i), Silhouette.at((i + 1) % Silhouette.size())) < LineWidth)
            return Black;
    }
    if (DistanceToSegment(p, Left, Centre) <= LineWidth / 2 || DistanceToSegment(p, Centre, Right) <= LineWidth / 2
        || DistanceToSegment(p, Centre, Bottom) <= LineWidth / 2)
        return Black;
    if (TopFace.Contains(p))
        return OnPip(TopFace, top, p) ? Black : White;
    if (LeftFace.Contains(p))
        return OnPip(LeftFace, left, p) ? Black : Grey;
    return OnPip(RightFace, right, p) ? Black : White;
}

// The values on the grey left face and the white right face of each picture.
constexpr std::array<std::array<int, 2>, 7> SideValues{{{0, 0}, {3, 5}, {1, 4}, {2, 6}, {6, 2}, {4, 1}, {5, 3}}};

} // namespace

QImage DrawDieFace(int top)
{
    constexpr int Size = 66;
    QImage image(Size, Size, QImage::Format_Indexed8);
    image.setColorTable({Black, Grey, White});
    const auto index = [](QRgb colour) { return colour == Black ? 0 : colour == Grey ? 1 : 2; };
    const auto &[left, right] = SideValues.at(static_cast<std::size_t>(top));
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const bool frame = x == 0 || y == 0 || x == Size - 1 || y == Size - 1;
            const QRgb colour = frame ? Grey : DieColourAt({x + 0.5, y + 0.5}, top, left, right);
            image.setPixel(x, y, static_cast<uint>(index(colour)));
        }
    }
    return image;
}

QImage DrawIcon(int size)
{
    // The die of face 5, sampled once at the centre of each pixel, with the
    // player colours on its sides.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const TPoint p{1 + (x + 0.5) * 64.0 / size, 1 + (y + 0.5) * 64.0 / size};
            if (!InsideSilhouette(p))
                continue;
            QRgb colour = DieColourAt(p, 5, 0, 0);
            if (colour == Grey)
                colour = qRgb(255, 0, 0);
            else if (colour == White && LeftFace.Contains(p) == false && RightFace.Contains(p))
                colour = qRgb(0, 0, 255);
            image.setPixel(x, y, colour);
        }
    }
    return image;
}
