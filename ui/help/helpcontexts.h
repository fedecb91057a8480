// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// The help topics the program asks for by number.
inline constexpr unsigned RulesHelpContext = 1;
inline constexpr unsigned OrderingHelpContext = 2;
inline constexpr unsigned CopyrightHelpContext = 3;
