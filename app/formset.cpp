// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "formset.h"

#include "About.h"
#include "Game.h"
#include "Gamechal.h"
#include "Gamefail.h"
#include "formreferences.h"
#include "gamekeys.h"

#include "desktop/placement.h"
#include "desktop/wayland.h"
#include "desktop/x11window.h"
#include "help/application.h"
#include "help/helpkey.h"
#include "help/winhelp.h"
#include "model/gamemodel.h"

namespace {

// New Game hides and shows the board; some desktops then stack it above the
// dialogs that stayed open, and forget that they belong to it, so that the
// next click on the board would bury them again.
void KeepOpenDialogsAboveTheBoard()
{
    for (QWidget *dialog :
         {static_cast<QWidget *>(GameChallengeForm), static_cast<QWidget *>(GameFailedChallengeForm)}) {
        if (dialog && dialog->isVisible()) {
            RenewTransientLink(dialog);
            dialog->raise();
        }
    }
}

void GiveGameKeys(QWidget *window)
{
    auto *keys = new TGameKeys(window, GameForm->ExitKey());
    QObject::connect(keys, &TGameKeys::stateAsked, GameForm, [window] { GameForm->ReportState(window); });
    QObject::connect(keys, &TGameKeys::exitAsked, GameForm, &TGameForm::ExitMenuItemClick);
}

template <typename TWindow> void Destroy(TWindow *&window)
{
    TWindow *doomed = window;
    window = nullptr;
    delete doomed;
}

} // namespace

void ConnectForms(GameModel &game, TApplication &application)
{
    QObject::connect(GameForm, &TGameForm::challengeAllowed, GameChallengeForm, [] { ShowInFront(GameChallengeForm); });
    QObject::connect(&game, &GameModel::compensationDue, GameFailedChallengeForm, &TGameFailedChallengeForm::Offer);
    QObject::connect(GameForm, &TGameForm::shownAgain, GameForm, KeepOpenDialogsAboveTheBoard);
    // The state key and Exit work in the dialogs and the help too.
    GiveGameKeys(GameChallengeForm);
    GiveGameKeys(GameFailedChallengeForm);
    SetHelpWindowMade(GiveGameKeys);
    // Help requests name the main window as their owner, though the help
    // viewer, a window of its own, does not use it; F1 asks for the topic
    // of whatever has the keyboard.
    application.MainForm = GameForm;
    InstallHelpKey(application, GameForm);
    PassKeyboardToModalBoxes();
}

void DestroyForms()
{
    SetHelpWindowMade(nullptr);
    DestroyHelpViewer(); // opened last, if at all
    Destroy(GameFailedChallengeForm);
    Destroy(GameChallengeForm);
    Destroy(GameForm);
    delete About_Form.data();
}
