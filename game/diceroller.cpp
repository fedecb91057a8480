// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "diceroller.h"

#include <chrono>
#include <ctime>

namespace {

// Full period over 2^32: the multiplier is 1 modulo 4 and the increment odd.
constexpr std::uint32_t Multiplier = 134775813u; // 0x08088405
constexpr std::uint32_t Increment = 1u;

} // namespace

TClockReading ReadLocalClock()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    // `% 60` folds a leap second to 0; milliseconds / 10 gives hundredths 0..99.
    return {local.tm_hour, local.tm_min, local.tm_sec % 60, static_cast<int>(sinceSecond.count() / 10)};
}

std::uint32_t PackedClockSeed(const TClockReading &reading)
{
    // Packs one field per byte: 12:34:56.78 gives 0x38 4E 0C 22, that is 0x384E0C22.
    return (static_cast<std::uint32_t>(reading.Second) << 24) | (static_cast<std::uint32_t>(reading.Hundredths) << 16)
           | (static_cast<std::uint32_t>(reading.Hour) << 8) | static_cast<std::uint32_t>(reading.Minute);
}

void TDiceRoller::SeedFromClock()
{
    Seed = PackedClockSeed(Clock());
}

int TDiceRoller::NextBelow(std::uint16_t n)
{
    Seed = Seed * Multiplier + Increment; // unsigned: wraps modulo 2^32
    // The high 32 bits of Seed × n scale the seed to 0..n-1: seed 0x80000000 with n = 7 gives 3.
    return static_cast<int>((static_cast<std::uint64_t>(Seed) * n) >> 32);
}

int TDiceRoller::RollDie()
{
    const int v = NextBelow(7);
    // 0 and 1 both read as 1, so a die reads 1..6.
    return v == 0 ? 1 : v;
}

TDiceRoll TDiceRoller::Roll()
{
    // Every roll reseeds from Clock(), so the three dice depend only on that reading.
    SeedFromClock();
    TDiceRoll roll;
    roll.Left = RollDie();
    roll.Middle = RollDie();
    roll.Right = RollDie();
    return roll;
}
