// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Whether the windows can be shown, asked before Qt is: Qt aborts with a
// page of its own when no platform it tries can start. Needs an
// application object (for the translation and the plugin folders).
//
// `platformArgument` and `displayArgument` are the values of the -platform
// and -display options, or empty; without -platform the platforms are those
// QT_QPA_PLATFORM names, as the program chose them (platformchoice.h).
// Returns the empty string when one of the platforms Qt will try can start
// (an X display answers, a Wayland compositor accepts a connection, or an
// installed platform we cannot judge, such as offscreen or a framebuffer),
// otherwise one line for stderr saying why not and how to start the game.
QString WhyNoDisplay(const QString &platformArgument, const QString &displayArgument);
