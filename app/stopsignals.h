// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Catches SIGTERM (a logout), SIGINT (Ctrl+C in a terminal) and SIGHUP (a
// closed terminal) from the program's first moment, so that a request to
// stop made while it starts is kept (StopRequested) rather than killing it
// half-made. Should nothing answer the request within a few seconds (a
// busy or stuck game), the process ends anyway with status 0; a second
// signal ends it at once. Call first thing in main().
void CatchStopSignals();

// Ends the program the way Exit does when one of those signals arrives:
// the handler only writes a byte to a pipe; `stop` runs later in the event
// loop, where it is safe to close windows. Call once, after the
// application object exists.
void StopOnSignals(std::function<void()> stop);

// True once one of those signals has arrived; start-up asks before it
// shows the main window, since a request made before the event loop runs
// would otherwise be lost.
bool StopRequested();

// Called when the event loop has ended: whatever the toolkit's teardown
// does after this (it can block for good on some display servers), the
// process ends with `status` within a few seconds; a signal meanwhile ends
// it at once.
void EndWithin(int status);
