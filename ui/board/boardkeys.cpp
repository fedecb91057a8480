// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "boardkeys.h"

#include "gamestate.h"

namespace {

// Each side of the board: its first square, the arrow that follows the ring
// along it, and the arrow that points into the board.
struct TSide {
    int First;
    TArrow Forward;
    TArrow Backward;
    TArrow Inward;
};

constexpr TSide Sides[4] = {
    {1, TArrow::Left, TArrow::Right, TArrow::Up},    // bottom row, right to left
    {10, TArrow::Up, TArrow::Down, TArrow::Right},   // left column, upwards
    {19, TArrow::Right, TArrow::Left, TArrow::Down}, // top row, left to right
    {28, TArrow::Down, TArrow::Up, TArrow::Left},    // right column, downwards
};

constexpr int SideLength = SquareCount / 4;

int Wrapped(int square)
{
    return (square + SquareCount - 1) % SquareCount + 1;
}

} // namespace

int SquareBeyond(int square, TArrow arrow)
{
    if (!IsSquareNumber(square))
        return square;
    const int side = (square - 1) / SideLength;
    const TSide &here = Sides[side];
    if (arrow == here.Forward)
        return Wrapped(square + 1);
    if (arrow == here.Backward)
        return Wrapped(square - 1);
    if (arrow == here.Inward) {
        // The opposite side runs the other way across the screen, so the
        // square facing the k-th of this side is the k-th from its end.
        const int along = square - here.First;
        const TSide &opposite = Sides[(side + 2) % 4];
        return opposite.First + SideLength - 1 - along;
    }
    return square;
}

int TTypedSquare::Type(int digit, long long atMs)
{
    if (Pending >= 0 && atMs - PendingAtMs <= JoinWithinMs) {
        const int joined = Pending * 10 + digit;
        Pending = -1;
        if (IsSquareNumber(joined))
            return joined;
    }
    Pending = digit;
    PendingAtMs = atMs;
    return IsSquareNumber(digit) ? digit : 0;
}
