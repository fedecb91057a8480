// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Gamefail.h"

#include "challenge.h"
#include "controls/messagebox.h"
#include "desktop/placement.h"
#include "drawing/textfit.h"
#include "drawing/toqt.h"
#include "language/ruletexts.h"
#include "model/gamemodel.h"
#include "typednumber.h"
#include "ui_Gamefail.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <array>

namespace {

// The taker's name opens the label and carries its accelerator, which
// leads into the number box.
const std::array<const char *, PlayerCount> TakerNames{
    //: Start of the failed-challenge window's label: the taker's name with
    //: the accelerator that leads into the number box (unique in the window).
    QT_TRANSLATE_NOOP("TGameFailedChallengeForm", "&Red"),
    //: As "&Red", for Green.
    QT_TRANSLATE_NOOP("TGameFailedChallengeForm", "&Green"),
    //: As "&Red", for Blue.
    QT_TRANSLATE_NOOP("TGameFailedChallengeForm", "&Blue"),
    //: As "&Red", for Yellow.
    QT_TRANSLATE_NOOP("TGameFailedChallengeForm", "&Yellow"),
};

} // namespace

TGameFailedChallengeForm::TGameFailedChallengeForm(GameModel &game, QWidget *parent)
    // A system menu whose Close acts as Cancel.
    : TForm(parent, TBorder::DialogWithSystemMenu), Game(game), Ui(std::make_unique<Ui::TGameFailedChallengeForm>())
{
    Ui->setupUi(this);
    SetCancelButton(Ui->CloseBitBtn);
    // The box is made editable by giving it its line: setEditable would also
    // build the drop-down list's view at once, which waits until the list is
    // first opened this way.
    Ui->NumberComboBox->setLineEdit(new QLineEdit(Ui->NumberComboBox));
    // Typed text is read as it stands; it never joins the list.
    Ui->NumberComboBox->setCompleter(nullptr);
    Ui->NumberComboBox->installEventFilter(this);
    LabelLayout = Ui->Label1->geometry();
    WidenSideBySide(Ui->CloseBitBtn, Ui->OKBitBtn, width());
    connect(Ui->OKBitBtn, &QPushButton::clicked, this, &TGameFailedChallengeForm::OKBitBtnClick);
    connect(Ui->CloseBitBtn, &QPushButton::clicked, this, &TGameFailedChallengeForm::CloseBitBtnClick);
}

TGameFailedChallengeForm::~TGameFailedChallengeForm() = default;

bool TGameFailedChallengeForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ui->NumberComboBox && event->type() == QEvent::FocusOut) {
        // Only a move to another control of this dialog counts as leaving the
        // box: not opening its list, and not another window becoming active.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const QWidget *next = QApplication::focusWidget();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && next && isAncestorOf(next)
            && next != Ui->NumberComboBox && !Ui->NumberComboBox->isAncestorOf(next))
            NumberComboBoxExit();
    }
    return QDialog::eventFilter(watched, event);
}

void TGameFailedChallengeForm::Offer(TPlayer taker, TPlayer challenger)
{
    if (!isVisible()) {
        Taker = OwnerCodeOf(taker);
        TakeFrom = OwnerCodeOf(challenger);
    }
    ShowInFront(this);
}

void TGameFailedChallengeForm::FormShow()
{
    const TGameState &state = Game.State();
    Ui->NumberComboBox->clear();
    NumberValid = false;
    if (TakeFrom == FreeSquare)
        return; // shown without an offer: nothing to take

    const TPlayer taker = PlayerOfOwnerCode(Taker);
    TakerColour = PlayerColour(taker);
    SetTextColour(Ui->Label1, ToQColor(TakerColour));
    const TPlayer challenger = PlayerOfOwnerCode(TakeFrom);
    Ui->Label1->setText(TakeLabelText(taker, challenger));
    FitLabel();
    // The label belongs to the number box, so a screen reader would say it
    // only there; as the window's description it is said as the window opens.
    setAccessibleDescription(QString(Ui->Label1->text()).remove(QLatin1Char('&')));

    for (int square : SquaresOwnedBy(state, challenger))
        Ui->NumberComboBox->addItem(QString::number(square));
    Ui->NumberComboBox->setEditText(Ui->NumberComboBox->itemText(0));
    Ui->CloseBitBtn->setFocus();
}

QString TGameFailedChallengeForm::TakeLabelText(TPlayer taker, TPlayer challenger)
{
    //: The failed-challenge window's label, in the taker's colour: %1 is the
    //: taker's name with its accelerator ("&Red"), %2 the challenger's name
    //: ("Blue"). Wraps in at most three lines of about 240 pixels.
    return tr("%1, select a number to take from %2.")
        .arg(tr(TakerNames.at(static_cast<std::size_t>(PlayerIndex(taker)))), PlayerName(challenger));
}

void TGameFailedChallengeForm::NumberComboBoxExit()
{
    const int square = TypedNumber();
    if (IsSquareNumber(square))
        NumberValid = Game.State().Owners[square] == TakeFrom;
}

void TGameFailedChallengeForm::OKBitBtnClick()
{
    if (!NumberValid) {
        RefuseNumber();
        return;
    }
    const int square = TypedNumber();
    if (square == 0) {
        // The number was checked, and the box then emptied, or given text
        // that reads as no number: the player takes nothing, and the
        // failed challenge ends as Close ends it.
        hide();
        return;
    }
    if (!Game.TakeSquare(PlayerOfOwnerCode(Taker), PlayerOfOwnerCode(TakeFrom), square)) {
        RefuseNumber();
        return;
    }
    hide();
}

void TGameFailedChallengeForm::CloseBitBtnClick()
{
    hide();
}

void TGameFailedChallengeForm::FitLabel()
{
    // The label's height follows its text. The layout leaves it two lines
    // above the number box; where the desktop's font is wider than the one
    // the layout was made for, the label first takes the dialog's width.
    WrapToText(Ui->Label1, LabelLayout, width() - LabelLayout.left() - EdgeMargin);
}

int TGameFailedChallengeForm::TypedNumber() const
{
    return ReadTypedSquareNumber(Ui->NumberComboBox->lineEdit()->text().toStdString());
}

void TGameFailedChallengeForm::RefuseNumber()
{
    //: Message box: OK pressed in the failed-challenge window before the
    //: number was checked, or with a number the challenger does not own.
    ShowMessage(this, tr("Please select a number in the drop down list."));
    Ui->NumberComboBox->setFocus();
}
