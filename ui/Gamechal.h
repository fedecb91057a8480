// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "player.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>

namespace Ui {
class TGameChallengeForm;
}

// The modeless dialog in which the players settle a challenge of the last
// claim: it names the claim, lets them pick the challenger and asks whether
// the challenge succeeded. Its contents are rebuilt each time it goes from
// hidden to visible; a Yes answer acts on the claim as it stands at that moment.
class TGameChallengeForm : public QDialog {
    Q_OBJECT

public:
    explicit TGameChallengeForm(QWidget *parent = nullptr);
    ~TGameChallengeForm() override;

    // Owner code of the challenger named at the last OK with a player
    // selected; kept across openings. The failed-challenge dialog reads it.
    TOwnerCode Challenger = FreeSquare;
    // The names listed in PlayerRadioGroup, in list order.
    std::array<std::string, 3> ListedNames;

public slots:
    void FormShow();
    void OKBitBtnClick();
    void CancelBitBtnClick();
    // Esc, and any other way of dismissing the dialog, presses Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TGameChallengeForm> Ui;
};
