// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "challenge.h"
#include "player.h"

#include "controls/form.h"

#include <QString>

#include <array>
#include <memory>

namespace Ui {
class TGameChallengeForm;
}

// The modeless dialog in which the players settle a challenge of the last
// claim: it names the claim, lets them pick the challenger and asks whether
// the challenge succeeded. Its contents are rebuilt each time it goes from
// hidden to visible. An answer acts only while the claim it named is still
// the last one; a claim made meanwhile is not the one being disputed.
// A failed challenge announces that the challenged player is owed a square;
// the dialog does not know who shows the compensation.
class TGameChallengeForm : public TForm {
    Q_OBJECT

public:
    explicit TGameChallengeForm(QWidget *parent = nullptr);
    ~TGameChallengeForm() override;

    // Owner code of the challenger named at the last OK with a player
    // selected; kept across openings. The failed-challenge dialog reads it.
    TOwnerCode Challenger = FreeSquare;
    // The names listed in PlayerRadioGroup, in list order.
    std::array<QString, 3> ListedNames;

    void FormShow() override;

signals:
    // A challenge failed and the challenger owns a square to take.
    void compensationDue();
    // A challenge failed and the challenger owns no square: the claim stands.
    void claimUpheld();

public slots:
    void OKBitBtnClick();
    void CancelBitBtnClick();

private:
    std::unique_ptr<Ui::TGameChallengeForm> Ui;
    QRect PromptLayout; // Label1's place in the stored layout
    // The claim named in the prompt when the dialog opened.
    TNamedClaim Disputed;
};
