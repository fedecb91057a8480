// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// The desktop's session bus, asked before Qt uses it. Qt's bridge to screen
// readers connects to the session bus on the main thread as the first
// window is made, and waits there for it: a bus that accepts connections
// and never answers held the board back for over half a minute. So the
// bus is asked first, with a bound of a second; one that does not answer
// is replaced, for this process, by an address that fails at once, and
// the game starts without it (a screen reader cannot reach the game
// through a silent bus anyway). Only Unix socket addresses are asked; any
// other kind is left to the bus library. Call before the application
// object is made.
void SkipSilentSessionBus();
