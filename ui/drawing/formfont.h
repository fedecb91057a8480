// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The stored layouts were made for a font whose lines are this many pixels high.
inline constexpr int FormLineHeight = 16;

// The font of every window: "System" where the desktop has it, otherwise the
// plain default font at the largest size whose lines are FormLineHeight
// pixels high, so that texts fit the stored layouts.
QFont FormFont();
