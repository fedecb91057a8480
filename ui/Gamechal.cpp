// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Gamechal.h"

#include "Game.h"
#include "challenge.h"
#include "formreferences.h"
#include "controls/messagebox.h"
#include "controls/radiogroup.h"
#include "drawing/textfit.h"
#include "language/ruletexts.h"
#include "drawing/toqt.h"
#include "ui_Gamechal.h"

#include <QRadioButton>

TGameChallengeForm::TGameChallengeForm(QWidget *parent)
    // No title-bar buttons and no system menu: the dialog closes through its buttons.
    : TForm(parent, TBorder::Dialog), Ui(std::make_unique<Ui::TGameChallengeForm>())
{
    Ui->setupUi(this);
    SetCancelButton(Ui->CancelBitBtn);
    PromptLayout = Ui->Label1->geometry();
    WidenSideBySide(Ui->CancelBitBtn, Ui->OKBitBtn, width());
    // The group's caption stands in its frame's top edge, indented at both ends.
    TRadioGroup *group = Ui->PlayerRadioGroup;
    WidenCentred(group, group->geometry(), TextWidth(group, group->title()) + 4 * TRadioGroup::CaptionIndent, 8,
                 width() - 9);
    connect(Ui->OKBitBtn, &QPushButton::clicked, this, &TGameChallengeForm::OKBitBtnClick);
    connect(Ui->CancelBitBtn, &QPushButton::clicked, this, &TGameChallengeForm::CancelBitBtnClick);
}

TGameChallengeForm::~TGameChallengeForm() = default;

void TGameChallengeForm::FormShow()
{
    const TGameState &state = GameForm->GameState();
    Ui->PlayerRadioGroup->Clear();
    Disputed = LastClaim(state);
    //: The challenge window's question: %1 is the name of the player who
    //: claimed ("Red"), %2 the number of the square. Centred in two lines of
    //: about 240 pixels.
    const QString prompt = tr("%1 choose %2; challenge it?").arg(PlayerName(state.LastChooser)).arg(state.LastChoice);
    const std::array<TPlayer, 3> candidates = ChallengeCandidates(state);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        ListedNames.at(i) = PlayerName(candidates.at(i));
        Ui->PlayerRadioGroup->AddItem(ListedNames.at(i));
    }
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
    const int index = Ui->PlayerRadioGroup->ItemIndex();
    if (index < 0) {
        //: Message box: OK pressed in the challenge window with no challenger chosen.
        ShowMessage(this, tr("The challenging player was not selected."));
        return;
    }
    const std::optional<TPlayer> challenger = PlayerNamed(ListedNames.at(static_cast<std::size_t>(index)));
    if (!challenger)
        return;
    Challenger = OwnerCodeOf(*challenger);

    TGameState &state = GameForm->GameState();
    //: What a screen reader says as the Yes/No question opens, before the
    //: question itself: %1 the challenger's name ("Blue"), %2 the claimer's
    //: name ("Red"), %3 the square's number.
    const QString who = tr("%1 challenges %2's claim to square %3.")
                            .arg(PlayerName(*challenger), PlayerName(Disputed.Claimer))
                            .arg(Disputed.Square);
    //: Yes/No question after the players have settled a challenge at the table.
    const bool succeeded = AskYesNo(this, tr("Was the challenge successful?"), who);
    // The board stayed usable while the players argued: if the claim named
    // here has been followed by another turn's end, the answer settles
    // nothing, and Cancel closes the dialog.
    if (!IsStillLastClaim(state, Disputed))
        return;
    if (succeeded) {
        if (ChallengeSucceeded(state, *challenger)) {
            GameForm->ShowSquareOwner(Disputed.Square);
            hide();
        }
        return;
    }
    hide();
    if (ChallengeFailed(state, *challenger))
        emit compensationDue();
    else
        emit claimUpheld();
}

void TGameChallengeForm::CancelBitBtnClick()
{
    hide();
}
