// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Ends the program the way Exit does when it is asked to stop from outside:
// SIGTERM (a logout), SIGINT (Ctrl+C in a terminal) and SIGHUP (a closed
// terminal). The handler only writes a byte to a pipe; `stop` runs later in
// the event loop, where it is safe to close windows. Call once, after the
// application object exists.
void StopOnSignals(std::function<void()> stop);
