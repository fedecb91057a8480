// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class GameModel;
class QWidget;
class TAbout_Form;
class TApplication;
class TGameForm;
class TGameChallengeForm;
class TGameFailedChallengeForm;

// How start-up makes each of the program's windows. The shipped program
// uses the defaults; a test may watch the order or make a step fail by
// throwing.
struct TStartupWindows {
    std::function<TAbout_Form *()> Splash;
    std::function<TGameForm *(GameModel &game, const TApplication &application)> Game;
    std::function<TGameChallengeForm *(GameModel &game, QWidget *owner)> Challenge;
    std::function<TGameFailedChallengeForm *(GameModel &game, QWidget *owner)> FailedChallenge;
    // Told the name of each step of start-up as it ends, and what the
    // program has been told of itself so far; for tests.
    std::function<void(const QString &step, const TApplication &application)> StepDone;

    static TStartupWindows Shipped();
};

// Runs the program once the application object exists: shows the splash
// window, sets the title and the help file, makes the game, creates the main window and the
// two dialogs hidden, paints the splash, runs the busy delay, then shows
// the main window and handles events until the program is ended. The
// windows are then destroyed, last created first. Returns the exit code:
// 0, or 1 when a window could not be created (after an "Application Error"
// box naming the error).
int RunProgram(const TStartupWindows &windows);
