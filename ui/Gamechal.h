// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "challenge.h"

#include "controls/form.h"

#include <memory>

namespace Ui {
class TGameChallengeForm;
}
class GameModel;

// The modeless dialog in which the players settle a challenge of the last
// claim: it names the claim, lets them pick the challenger and asks whether
// the challenge succeeded, and hands their word to the game. Its contents
// are rebuilt each time it goes from hidden to visible. An answer acts only
// while the claim it named is still the last one; a claim made meanwhile is
// not the one being disputed.
class TGameChallengeForm : public TForm {
    Q_OBJECT

public:
    TGameChallengeForm(GameModel &game, QWidget *parent = nullptr);
    ~TGameChallengeForm() override;

    void FormShow() override;

public slots:
    void OKBitBtnClick();
    void CancelBitBtnClick();

private:
    GameModel &Game;
    std::unique_ptr<Ui::TGameChallengeForm> Ui;
    QRect PromptLayout; // Label1's place in the stored layout
    // The claim named in the prompt when the dialog opened.
    TNamedClaim Disputed;
};
