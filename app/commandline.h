// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

// What the command line asks for, read before any window is made, so that
// --help and --version work without a display, and a missing display gets
// one line of ours instead of Qt's abort.

enum class TCommandLine {
    Play,      // start the game (arguments that are no options are ignored)
    Done,      // --help or --version was answered; exit with status 0
    Misused,   // an unknown option; a usage line went to stderr; exit with status 2
    NoDisplay, // no display to show the game on; a line saying so went to stderr; exit with status 1
};

// Reads the arguments; answers --help and --version on stdout. To play,
// the display must answer too.
TCommandLine ReadCommandLine(int argc, char *argv[]);
