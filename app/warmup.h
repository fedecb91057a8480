// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// Gets the slow parts of showing the first windows under way side by side.
// Qt's bridge to screen readers connects to the desktop's session bus at the
// first accessibility event (the splash's first label sends it) and waits
// there for the connection, which takes several milliseconds where the bus
// address is not known and a bus has to be started first. So one thread of
// Qt's pool reads the splash's icon, makes the connection, then reads the
// board's dice ahead and loads the image plug-ins that Qt's own icons will
// ask for; meanwhile this thread loads the desktop's fonts and, while the
// bus is still connecting, the board's fonts. Call once the application
// object exists, before the first window.
void WarmUpForFirstWindow();
