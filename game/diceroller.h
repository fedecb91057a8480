// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

// A reading of the local time of day; the date plays no part in a roll.
struct TClockReading {
    int Hour = 0;       // 0..23
    int Minute = 0;     // 0..59
    int Second = 0;     // 0..59
    int Hundredths = 0; // 0..99
};

// Reads the real local clock.
TClockReading ReadLocalClock();

// The values of one roll, each 1..6, for the left, middle and right die.
struct TDiceRoll {
    int Left = 1;
    int Middle = 1;
    int Right = 1;

    friend bool operator==(const TDiceRoll &, const TDiceRoll &) = default;
};

// The dice: a 32-bit linear congruential generator seeded again from the time
// of day at every roll. Its output is cut to seven outcomes and outcome 0 is
// folded onto face 1, so face 1 comes up twice as often as each other face.
// That skew is part of the game as it has always been played; the constants
// are fixed so that a given clock reading always gives the same roll.
class TDiceRoller {
public:
    std::uint32_t Seed = 0;
    // Where the time of day comes from; tests put exact readings here.
    std::function<TClockReading()> Clock = ReadLocalClock;

    // Packs the time of day into Seed: second, hundredths, hour, minute,
    // from the most significant byte down.
    void SeedFromClock();
    // Advances the generator and returns floor(Seed * n / 2^32), in 0..n-1.
    int NextBelow(std::uint16_t n);
    // 1..6: NextBelow(7) with 0 read as 1.
    int RollDie();
    // Seeds once from the clock, then draws Left, Middle and Right.
    TDiceRoll Roll();
};

std::uint32_t PackedClockSeed(const TClockReading &reading);
