// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// How the keys move the board's cursor round the ring of squares. The ring
// runs along the bottom row from 1 (right) to 9 (left), up the left column
// from 10 to 18, along the top row from 19 (left) to 27 (right) and down the
// right column from 28 to 36, back to 1.

enum class TArrow { Left, Right, Up, Down };

// The square an arrow leads to from `square` (1..36). An arrow along the
// square's side goes to the next square on the screen that way, round the
// corner at the side's end; the arrow into the board crosses to the square
// facing it on the opposite side; the arrow out of the board stays put.
int SquareBeyond(int square, TArrow arrow);

// Joins typed digits into a square number: a second digit typed within
// JoinWithinMs of the first joins it when the two make a square ("1", "2"
// is 12), otherwise it starts afresh. Zero alone names no square. The time
// leaves room for a screen reader to say the first square before the
// second digit comes.
class TTypedSquare {
public:
    static constexpr long long JoinWithinMs = 2000;

    // The square the digits typed so far name, after `digit` typed at
    // `atMs` (a steady clock); 0 while they name none.
    int Type(int digit, long long atMs);
    // Forgets a digit waiting for a second one.
    void Clear() { Pending = -1; }

private:
    int Pending = -1; // the first digit, waiting for a second; -1 for none
    long long PendingAtMs = 0;
};
