// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// What the command line asks for, read before any window is made, so that
// --help and --version work without a display.

enum class TCommandLine {
    Play,    // start the game (arguments that are no options are ignored)
    Done,    // --help or --version was answered; exit with status 0
    Misused, // an unknown option; a usage line went to stderr; exit with status 2
};

// Reads the arguments; answers --help and --version on stdout.
TCommandLine ReadCommandLine(int argc, char *argv[]);

// True when the windows can be shown: the platform Qt is asked for needs
// no display, or the X display it would use answers. Otherwise writes one
// line to stderr saying so and how to start the game.
bool DisplayAnswers(int argc, char *argv[]);
