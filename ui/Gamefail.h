// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "player.h"

#include "controls/form.h"

#include <memory>

namespace Ui {
class TGameFailedChallengeForm;
}
class GameModel;

// The modeless dialog in which the challenged player, after a failed
// challenge, takes one square from the challenger, through the game. The number shown is checked
// when the player leaves the number box for another control of this dialog;
// the take itself checks ownership again at the moment of the take.
class TGameFailedChallengeForm : public TForm {
    Q_OBJECT

public:
    TGameFailedChallengeForm(GameModel &game, QWidget *parent = nullptr);
    ~TGameFailedChallengeForm() override;

    // The number in the box was one of the challenger's squares when the
    // box last lost the focus.
    bool NumberValid = false;
    TRgb TakerColour;
    TOwnerCode Taker = FreeSquare;    // the challenged player
    TOwnerCode TakeFrom = FreeSquare; // the challenger

    void FormShow() override;

public slots:
    // Shows the dialog in front for `taker` to take from `challenger`; one
    // still open from an earlier failed challenge only comes to the front,
    // and keeps the players it was opened for.
    void Offer(TPlayer taker, TPlayer challenger);
    void NumberComboBoxExit();
    void OKBitBtnClick();
    void CloseBitBtnClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FitLabel();
    static QString TakeLabelText(TPlayer taker, TPlayer challenger);
    int TypedNumber() const;
    void RefuseNumber();

    GameModel &Game;
    std::unique_ptr<Ui::TGameFailedChallengeForm> Ui;
    QRect LabelLayout;
};
