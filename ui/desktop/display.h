// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Paints `window` completely, at once. A window can be painted only once
// the display has exposed it: wait for that, a second at most, handling no
// user input meanwhile.
void PaintAtOnce(QWidget *window);
