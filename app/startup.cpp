// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "startup.h"

#include "About.h"
#include "Game.h"
#include "Gamechal.h"
#include "Gamefail.h"
#include "busydelay.h"
#include "controls/messagebox.h"
#include "desktop/display.h"
#include "drawing/storedpictures.h"
#include "formreferences.h"
#include "formset.h"
#include "help/application.h"
#include "model/gamemodel.h"
#include "stopsignals.h"

#include <QApplication>

#include <exception>

TStartupWindows TStartupWindows::Shipped()
{
    TStartupWindows windows;
    windows.Splash = [] { return new TAbout_Form; };
    windows.Game = [](GameModel &game, const TApplication &application) { return new TGameForm(game, application); };
    // The dialogs belong to the main window so that the desktop keeps them
    // above it; they are windows of their own and are shown separately.
    windows.Challenge = [](GameModel &game, QWidget *owner) { return new TGameChallengeForm(game, owner); };
    windows.FailedChallenge = [](GameModel &game, QWidget *owner) { return new TGameFailedChallengeForm(game, owner); };
    return windows;
}

int RunProgram(const TStartupWindows &windows)
{
    // The program as a whole, and the one game it plays; both outlive the windows.
    TApplication application;
    GameModel game;
    const auto done = [&windows, &application](const QString &step) {
        if (windows.StepDone)
            windows.StepDone(step, application);
    };
    try {
        About_Form = windows.Splash(); // its five seconds start here
        done(QStringLiteral("splash created"));
        // Qt sends a splash window to the display at once, before the event loop runs.
        About_Form->show();
        About_Form->raise();
        done(QStringLiteral("splash shown"));
        // The icon of every framed window to come; the splash has no frame,
        // and is not kept waiting for the picture.
        QApplication::setWindowIcon(ProgramIcon());
        application.SetTitle(QStringLiteral("Tallyroll"));
        done(QStringLiteral("title set"));
        application.HelpFile = QStringLiteral("TALYROLL.HLP");
        done(QStringLiteral("help file set"));
        GameForm = windows.Game(game, application);
        GameForm->winId(); // its native window exists at once, hidden
        done(QStringLiteral("main window created"));
        GameChallengeForm = windows.Challenge(game, GameForm);
        done(QStringLiteral("challenge dialog created"));
        GameFailedChallengeForm = windows.FailedChallenge(game, GameForm);
        done(QStringLiteral("failed-challenge dialog created"));
        ConnectForms(game, application);
    } catch (const std::exception &error) {
        QApplication::setWindowIcon(ProgramIcon());
        ShowApplicationError(QString::fromLocal8Bit(error.what()));
        DestroyForms();
        return 1;
    }
    PaintAtOnce(About_Form);
    done(QStringLiteral("splash painted"));
    RunBusyDelay();
    done(QStringLiteral("delay run"));
    // Asked to stop while starting (no event loop was there to hear it):
    // end as Exit would, without showing the board.
    if (StopRequested()) {
        DestroyForms();
        return 0;
    }

    // The main window comes to the front with the keyboard, above the
    // splash, which stays behind it until its timer closes it.
    GameForm->show();
    GameForm->raise();
    GameForm->activateWindow();
    done(QStringLiteral("main window shown"));
    const int code = QApplication::exec();
    DestroyForms();
    return code;
}
