// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The loop counter and the accumulator of the start-up delay. They are
// program-wide and volatile, so that the compiler can neither drop nor fold
// the loop: every iteration is carried out.
extern volatile std::int32_t DelayCounter;
extern volatile std::int32_t DelayAccumulator;

// The busy delay of start-up: a fixed amount of work, not a fixed time. For
// each counter from 0 to 900000 (900001 iterations) the accumulator becomes
// (accumulator + counter) / 3 * 2 in 32-bit signed arithmetic. No clock is
// read and no event is handled meanwhile.
void RunBusyDelay();
