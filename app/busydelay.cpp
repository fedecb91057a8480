// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "busydelay.h"

volatile std::int32_t DelayCounter = 0;
volatile std::int32_t DelayAccumulator = 0;

void RunBusyDelay()
{
    // The accumulator stays below 2 x 900000, far inside 32 bits.
    DelayCounter = 0;
    while (DelayCounter <= 900000) {
        DelayAccumulator = (DelayAccumulator + DelayCounter) / 3 * 2;
        DelayCounter = DelayCounter + 1;
    }
}
