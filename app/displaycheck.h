// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Whether the windows can be shown, asked before Qt is: Qt aborts with a
// page of its own when no platform it tries can start. Needs an
// application object (for the translation and the plugin folders).
//
// `platformArgument` and `displayArgument` are the values of the -platform
// and -display options, or empty. Returns the empty string when one of the
// platforms Qt will try can start (or is one we cannot judge, such as
// offscreen or a framebuffer), otherwise one line for stderr saying why
// not and how to start the game.
QString WhyNoDisplay(const QString &platformArgument, const QString &displayArgument);
