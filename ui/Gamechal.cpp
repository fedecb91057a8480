// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Gamechal.h"

#include "challenge.h"
#include "controls/messagebox.h"
#include "controls/radiogroup.h"
#include "drawing/textfit.h"
#include "drawing/toqt.h"
#include "language/ruletexts.h"
#include "model/gamemodel.h"
#include "ui_Gamechal.h"

#include <QRadioButton>

TGameChallengeForm::TGameChallengeForm(GameModel &game, QWidget *parent)
    // No title-bar buttons and no system menu: the dialog closes through its buttons.
    : TForm(parent, TBorder::Dialog), Game(game), Ui(std::make_unique<Ui::TGameChallengeForm>())
{
    Ui->setupUi(this);
    SetCancelButton(Ui->CancelBitBtn);
    PromptLayout = Ui->Label1->geometry();
    WidenSideBySide(Ui->CancelBitBtn, Ui->OKBitBtn, width());
    // The group's caption stands in its frame's top edge, indented at both ends.
    TRadioGroup *group = Ui->PlayerRadioGroup;
    WidenCentred(group, group->geometry(), TextWidth(group, group->title()) + 4 * TRadioGroup::CaptionIndent,
                 EdgeMargin, width() - 1 - EdgeMargin);
    connect(Ui->OKBitBtn, &QPushButton::clicked, this, &TGameChallengeForm::OKBitBtnClick);
    connect(Ui->CancelBitBtn, &QPushButton::clicked, this, &TGameChallengeForm::CancelBitBtnClick);
}

TGameChallengeForm::~TGameChallengeForm() = default;

void TGameChallengeForm::FormShow()
{
    const TGameState &state = Game.State();
    Ui->PlayerRadioGroup->Clear();
    Disputed = LastClaim(state);
    //: The challenge window's question: %1 is the name of the player who
    //: claimed ("Red"), %2 the number of the square. Centred in two lines of
    //: about 240 pixels.
    const QString prompt = tr("%1 choose %2; challenge it?").arg(PlayerName(state.LastChooser)).arg(state.LastChoice);
    for (TPlayer candidate : ChallengeCandidates(state))
        Ui->PlayerRadioGroup->AddItem(PlayerName(candidate), PlayerIndex(candidate));
    // The names are made afresh at each opening; keep them first in the tab
    // order, before Cancel and OK.
    QWidget::setTabOrder(Ui->PlayerRadioGroup->Item(Ui->PlayerRadioGroup->Count() - 1), Ui->CancelBitBtn);
    QWidget::setTabOrder(Ui->CancelBitBtn, Ui->OKBitBtn);
    Ui->Label1->setText(prompt);
    // Centred in its place; a longer question wraps onto a second line,
    // which the space above the player list leaves room for.
    WrapToText(Ui->Label1, PromptLayout, PromptLayout.width(), PromptLayout.height());
    Ui->CancelBitBtn->setFocus();
}

void TGameChallengeForm::OKBitBtnClick()
{
    const int chosen = Ui->PlayerRadioGroup->ItemId();
    if (chosen < 0) {
        //: Message box: OK pressed in the challenge window with no challenger chosen.
        ShowMessage(this, tr("The challenging player was not selected."));
        return;
    }
    const auto challenger = static_cast<TPlayer>(chosen);
    //: What a screen reader says as the Yes/No question opens, before the
    //: question itself: %1 the challenger's name ("Blue"), %2 the claimer's
    //: name ("Red"), %3 the square's number.
    const QString who = tr("%1 challenges %2's claim to square %3.")
                            .arg(PlayerName(challenger), PlayerName(Disputed.Claimer))
                            .arg(Disputed.Square);
    //: Yes/No question after the players have settled a challenge at the table.
    const bool succeeded = AskYesNo(this, tr("Was the challenge successful?"), who);
    // The board stayed usable while the players argued: if the claim named
    // here has been followed by another turn's end, the answer settles
    // nothing, and Cancel closes the dialog.
    if (!IsStillLastClaim(Game.State(), Disputed))
        return;
    if (succeeded) {
        if (Game.ChallengeSucceeded(challenger))
            hide();
        return;
    }
    // Closed before the game says what the failure owes, which may open
    // the failed-challenge dialog in its place.
    hide();
    Game.ChallengeFailed(challenger);
}

void TGameChallengeForm::CancelBitBtnClick()
{
    hide();
}
