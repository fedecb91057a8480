// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"

#include "board/boardcursor.h"
#include "board/boardnews.h"
#include "challenge.h"
#include "claiming.h"
#include "board/dieimage.h"
#include "help/winhelp.h"
#include "help/helpcontexts.h"
#include "desktop/activation.h"
#include "access/announcer.h"
#include "help/application.h"
#include "drawing/formfont.h"
#include "controls/menubarkeys.h"
#include "controls/messagebox.h"
#include "desktop/ownframe.h"
#include "desktop/placement.h"
#include "drawing/textfit.h"
#include "desktop/wayland.h"
#include "language/ruletexts.h"
#include "board/squareaccessible.h"
#include "board/squarepanel.h"
#include "drawing/storedpictures.h"
#include "drawing/toqt.h"
#include "turncycle.h"
#include "ui_Game.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QTimer>
#include <QtMath>

#include <utility>

namespace {

const char *const PanelNames[SquareCount] = {
    "OnePanel",        "TwoPanel",       "ThreePanel",       "FourPanel",        "FivePanel",        "SixPanel",
    "SevenPanel",      "EightPanel",     "NinePanel",        "TenPanel",         "ElevenPanel",      "TwelvePanel",
    "ThirteenPanel",   "FourteenPanel",  "FifteenPanel",     "SixteenPanel",     "SeventeenPanel",   "EighteenPanel",
    "NineteenPanel",   "TwentyPanel",    "TwentyOnePanel",   "TwentyTwoPanel",   "TwentyThreePanel", "TwentyFourPanel",
    "TwentyFivePanel", "TwentySixPanel", "TwentySevenPanel", "TwentyEightPanel", "TwentyNinePanel",  "ThirtyPanel",
    "ThirtyOnePanel",  "ThirtyTwoPanel", "ThirtyThreePanel", "ThirtyFourPanel",  "ThirtyFivePanel",  "ThirtySixPanel",
};

} // namespace

TGameForm::TGameForm(QWidget *parent) : QMainWindow(parent), Ui(std::make_unique<Ui::TGameForm>())
{
    // Screen readers must meet the squares as buttons from their first
    // event on, which setting up the layout sends.
    InstallSquareAccessibility();
    // The font first, so that the controls take it as they are made.
    setFont(FormFont());
    Ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    // The window, the client area and the buttons show the desktop's
    // button-face colour, and follow it when the colour scheme changes.
    setBackgroundRole(QPalette::Button);
    Ui->ClientArea->setBackgroundRole(QPalette::Button);
    Ui->ClientArea->setAutoFillBackground(true);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // No control takes the focus: the window keeps it and reads R, F and C itself.
    setFocusPolicy(Qt::StrongFocus);

    for (int n = 1; n <= SquareCount; ++n) {
        TSquarePanel *panel = findChild<TSquarePanel *>(QLatin1String(PanelNames[n - 1]));
        panel->SetSquare(n);
        connect(panel, &TSquarePanel::clicked, this, &TGameForm::SquareClick);
        Panels.at(static_cast<std::size_t>(n)) = panel;
    }
    PromptLabels = {Ui->RedLabel, Ui->GreenLabel, Ui->BlueLabel, Ui->YellowLabel};
    for (std::size_t p = 0; p < PromptLabels.size(); ++p)
        PromptLayouts.at(p) = PromptLabels.at(p)->geometry();
    DiceImages = {nullptr, Ui->DiceImage1, Ui->DiceImage2, Ui->DiceImage3};
    //: Screen-reader name of the left one of the three dice.
    Ui->DiceImage1->SetRole(tr("Left die"));
    //: Screen-reader name of the middle one of the three dice.
    Ui->DiceImage2->SetRole(tr("Middle die"));
    //: Screen-reader name of the right one of the three dice.
    Ui->DiceImage3->SetRole(tr("Right die"));
    PlaceLegend();
    FitNumberLabels();
    FitButtons();

    // The keyboard cursor, drawn over the squares; a click anywhere on the
    // board puts it away.
    Cursor = new TBoardCursor(Ui->ClientArea);
    News = new TAnnouncer(Ui->ClientArea);
    MenuKeys = new TMenuBarKeys(Ui->GameMainMenu, this);
    KeyClock.start();
    Ui->ClientArea->installEventFilter(this);
    for (QWidget *child : Ui->ClientArea->findChildren<QWidget *>())
        child->installEventFilter(this);

    connect(Ui->RollDiceSpeedButton, &QPushButton::clicked, this, &TGameForm::RollDiceSpeedButtonClick);
    connect(Ui->FinishedSpeedButton, &QPushButton::clicked, this, &TGameForm::FinishedSpeedButtonClick);
    connect(Ui->ChallengeSpeedButton, &QPushButton::clicked, this, &TGameForm::ChallengeSpeedButtonClick);
    connect(Ui->NewGameMenuItem, &QAction::triggered, this, &TGameForm::NewGameMenuItemClick);
    connect(Ui->ExitMenuItem, &QAction::triggered, this, &TGameForm::ExitMenuItemClick);
    connect(Ui->ContentsMenuItem, &QAction::triggered, this, &TGameForm::ContentsMenuItemClick);
    connect(Ui->RulesMenuItem, &QAction::triggered, this, &TGameForm::RulesMenuItemClick);
    connect(Ui->CopyrightMenuItem, &QAction::triggered, this, &TGameForm::CopyrightMenuItemClick);
    connect(Ui->OrderingMenuItem, &QAction::triggered, this, &TGameForm::OrderingMenuItemClick);

    // The state starts as a new game; the dice show face 1 until the first roll.
    ShowPrompts();
    LoadFaceBitmaps();
    for (int die = 1; die <= 3; ++die)
        ShowFace(die, 1);
    DrawOwnFrame(this, TFrameButtons::MinimiseClose);
    // Said as soon as the board first has the keyboard.
    Announce(TurnNews(State.CurrentPlayer));
}

TGameForm::~TGameForm() = default;

TSquarePanel *TGameForm::Panel(int square) const
{
    return Panels.at(static_cast<std::size_t>(square));
}

TDieImage *TGameForm::Die(int index) const
{
    return DiceImages.at(static_cast<std::size_t>(index));
}

QLabel *TGameForm::PromptLabel(TPlayer player) const
{
    return PromptLabels.at(static_cast<std::size_t>(PlayerIndex(player)));
}

void TGameForm::ShowSquareOwner(int square)
{
    Panel(square)->SetOwner(State.Owners[square]);
    repaint();
    Announce(ChangedHandsNews(square, PlayerOfOwnerCode(State.Owners[square])) + QLatin1Char(' ')
             + TurnNews(State.CurrentPlayer));
}

void TGameForm::ShowClaimStands()
{
    Announce(ClaimStandsNews() + QLatin1Char(' ') + TurnNews(State.CurrentPlayer));
}

QKeySequence TGameForm::ExitKey() const
{
    return QKeySequence::mnemonic(Ui->ExitMenuItem->text());
}

bool TGameForm::CursorShown() const
{
    return Cursor->isVisible();
}

void TGameForm::RollDiceSpeedButtonClick()
{
    const TRollOutcome outcome = RollDice(State, Dice);
    if (outcome.Refused) {
        ShowMessage(this, CannotRollTwiceMessage());
        return;
    }
    ShowFace(1, outcome.Roll.Left);
    ShowFace(2, outcome.Roll.Middle);
    ShowFace(3, outcome.Roll.Right);
    EverRolled = true;
    for (int die = 1; die <= 3; ++die)
        Die(die)->repaint();
    RepaintTurnChange();
    Announce(RolledNews(outcome.Roll.Left, outcome.Roll.Middle, outcome.Roll.Right));
}

void TGameForm::FinishedSpeedButtonClick()
{
    FinishTurn(State);
    RepaintTurnChange();
    Announce(TurnNews(State.CurrentPlayer));
}

void TGameForm::SquareClick(int square)
{
    const TPlayer claimer = State.CurrentPlayer;
    const TClaimOutcome outcome = ClaimSquare(State, square);
    switch (outcome.Result) {
    case TClaimResult::NotRolled:
        ShowMessage(this, RollFirstMessage());
        break;
    case TClaimResult::Taken:
        ShowMessage(this, AlreadyTakenMessage(outcome.Owner));
        Panel(square)->repaint();
        break;
    case TClaimResult::Claimed:
        Panel(square)->SetOwner(State.Owners[square]);
        Panel(square)->repaint();
        RepaintTurnChange();
        // A digit typed before the claim starts no number after it.
        Typed.Clear();
        Announce(ClaimedNews(claimer, square) + QLatin1Char(' ') + TurnNews(State.CurrentPlayer));
        break;
    }
}

void TGameForm::ChallengeSpeedButtonClick()
{
    if (!CanChallenge(State)) {
        ShowMessage(this, CannotChallengeMessage());
        return;
    }
    emit challengeAllowed();
}

void TGameForm::NewGameMenuItemClick()
{
    if (OnWayland()) {
        // Hidden, the window would lose its surface, and the compositor
        // would put it anew wherever it likes, above the open dialogs: it
        // is reset in place instead.
        ResetBoard();
        repaint();
        Announce(NewGameNews() + QLatin1Char(' ') + TurnNews(State.CurrentPlayer));
        return;
    }
    // The reset happens off the screen; the window comes back where it was.
    const QPoint where = pos();
    hide();
    ResetBoard();
    move(where);
    show();
    // Shown again, the window is not given the keyboard back by every
    // desktop: take it, so that the keys work at once.
    GiveKeyboardTo(this);
    emit shownAgain();
    Announce(NewGameNews() + QLatin1Char(' ') + TurnNews(State.CurrentPlayer));
}

void TGameForm::ResetBoard()
{
    NewGame(State);
    ShowPrompts();
    for (int n = 1; n <= SquareCount; ++n)
        Panel(n)->SetOwner(FreeSquare);
}

void TGameForm::ExitMenuItemClick()
{
    close();
}

// Each Help item asks for its topic and leaves any failure to the viewer.

void TGameForm::ContentsMenuItemClick()
{
    Application.HelpCommand(HELP_CONTENTS, 0);
}

void TGameForm::RulesMenuItemClick()
{
    Application.HelpContext(RulesHelpContext);
}

void TGameForm::CopyrightMenuItemClick()
{
    Application.HelpContext(CopyrightHelpContext);
}

void TGameForm::OrderingMenuItemClick()
{
    Application.HelpContext(OrderingHelpContext);
}

void TGameForm::keyPressEvent(QKeyEvent *event)
{
    if (CursorKey(event)) {
        event->accept();
        return;
    }
    // Each button's accelerator letter (R, F and C in English) presses it,
    // with or without Alt, in either case.
    const Qt::KeyboardModifiers extra =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier);
    QPushButton *button = nullptr;
    if (extra == Qt::NoModifier) {
        for (QPushButton *candidate : {Ui->RollDiceSpeedButton, Ui->FinishedSpeedButton, Ui->ChallengeSpeedButton}) {
            const QKeySequence letter = QKeySequence::mnemonic(candidate->text());
            if (!letter.isEmpty() && letter[0].key() == event->key())
                button = candidate;
        }
    }
    if (!button) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    button->click();
}

bool TGameForm::CursorKey(QKeyEvent *event)
{
    // Keys that mean nothing else on the board: digits, arrows, Enter and
    // Space, without Alt or Ctrl.
    const int key = event->key();
    // A digit waits for a second one only until another key comes.
    const bool modifierAlone = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
                               || key == Qt::Key_AltGr || key == Qt::Key_Meta;
    if ((key < Qt::Key_0 || key > Qt::Key_9) && !modifierAlone)
        Typed.Clear();
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int square = Typed.Type(key - Qt::Key_0, KeyClock.elapsed());
        if (square != 0)
            MoveCursor(square);
        else
            Announce(NoSuchSquareNews(key - Qt::Key_0));
        return true;
    }
    const std::array<std::pair<int, TArrow>, 4> arrows{{{Qt::Key_Left, TArrow::Left},
                                                        {Qt::Key_Right, TArrow::Right},
                                                        {Qt::Key_Up, TArrow::Up},
                                                        {Qt::Key_Down, TArrow::Down}}};
    for (const auto &[arrowKey, arrow] : arrows) {
        if (key == arrowKey) {
            // The first arrow shows where the cursor is; the next ones move it.
            const int beyond = SquareBeyond(CursorAt, arrow);
            if (CursorShown() && beyond == CursorAt)
                Announce(EdgeOfBoardNews());
            else
                MoveCursor(CursorShown() ? beyond : CursorAt);
            return true;
        }
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (CursorShown())
            Panel(CursorAt)->Press();
        else
            Announce(HowToChooseNews());
        return true;
    }
    if (key == StateKey) {
        ReportState();
        return true;
    }
    if (key == MenuBarKey) {
        MenuKeys->Open();
        return true;
    }
    return false;
}

void TGameForm::MoveCursor(int square)
{
    if (square == CursorAt && CursorShown()) {
        // The screen reader hears nothing of a move to where it already is.
        Announce(Panel(square)->accessibleName());
        return;
    }
    Panel(CursorAt)->SetCursor(false);
    CursorAt = square;
    Panel(CursorAt)->SetCursor(true);
    Cursor->Frame(Panel(CursorAt));
    // The square under the cursor is what a screen reader follows now.
    QAccessibleEvent focus(Panel(CursorAt), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void TGameForm::HideCursor()
{
    if (!CursorShown())
        return;
    Panel(CursorAt)->SetCursor(false);
    Cursor->hide();
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void TGameForm::Announce(const QString &text)
{
    // Said once the board has the keyboard, and after what a screen reader
    // is told of the board as it gets it back, so that neither cuts the
    // other short; news from a dialog waits for the board.
    PendingNews = text;
    if (isActiveWindow())
        QTimer::singleShot(0, this, &TGameForm::SayPendingNews);
}

void TGameForm::SayPendingNews()
{
    if (!isActiveWindow())
        return;
    if (std::exchange(RefocusDue, false) && CursorShown()) {
        QAccessibleEvent focus(Panel(CursorAt), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    if (!PendingNews.isEmpty())
        News->Say(std::exchange(PendingNews, QString()));
}

void TGameForm::ReportState(QWidget *over)
{
    std::optional<std::array<int, 3>> dice;
    if (EverRolled)
        dice = std::array<int, 3>{Die(1)->Value(), Die(2)->Value(), Die(3)->Value()};
    ShowMessage(over ? over : this, StateReport(State, dice));
}

void TGameForm::focusInEvent(QFocusEvent *event)
{
    QMainWindow::focusInEvent(event);
    // Qt tells a screen reader that the window has the focus after this
    // returns; the square under the cursor, and any news that waited for
    // the board, follow that.
    RefocusDue = true;
    QTimer::singleShot(0, this, &TGameForm::SayPendingNews);
}

bool TGameForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        HideCursor();
    return QMainWindow::eventFilter(watched, event);
}

void TGameForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    CentreOnFirstShow(this);
}

bool TGameForm::focusNextPrevChild(bool)
{
    // Nothing on the board takes the keyboard: Tab names the square in the
    // frame again, or says how to choose one.
    Announce(CursorShown() ? Panel(CursorAt)->accessibleName() : HowToChooseNews());
    return true;
}

void TGameForm::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, dialogs open or not.
    event->accept();
    QCoreApplication::quit();
}

void TGameForm::LoadFaceBitmaps()
{
    const QStringList names = DieFaceNames();
    for (int face = 1; face <= 6; ++face)
        FaceBitmaps.at(static_cast<std::size_t>(face)) = StoredPicture(names.at(face - 1));
}

void TGameForm::ShowFace(int die, int value)
{
    Die(die)->ShowFace(FaceBitmaps.at(static_cast<std::size_t>(value)), value);
}

void TGameForm::ShowPrompts()
{
    for (int p = 0; p < PlayerCount; ++p) {
        const auto player = static_cast<TPlayer>(p);
        QLabel *label = PromptLabel(player);
        const QString text = PromptText(State.PromptOf(player));
        label->setText(text);
        // One line, or, for a prompt too long for the room up to the ring,
        // two: the rows below stay empty while it is not their turn.
        const QRect stored = PromptLayouts.at(static_cast<std::size_t>(p));
        const int room = Ui->Label27->geometry().left() - 2 - stored.left();
        label->setWordWrap(TextWidth(label, text) > room);
        if (label->wordWrap())
            WrapToText(label, QRect(stored.topLeft(), QSize(room, stored.height())), room, stored.height());
        else
            WidenToText(label, stored);
        //: What a screen reader says for a prompt: %1 the player's name, %2
        //: the prompt (empty when it is not that player's turn).
        label->setAccessibleName(tr("%1: %2").arg(PlayerName(player), text));
    }
}

void TGameForm::RepaintTurnChange()
{
    // The player whose turn ended or who just rolled, then the current one.
    ShowPrompts();
    PromptLabel(PreviousPlayer(State.CurrentPlayer))->repaint();
    PromptLabel(State.CurrentPlayer)->repaint();
}

void TGameForm::PlaceLegend()
{
    const std::array<std::pair<QLabel *, TPlayer>, PlayerCount> legend{{
        {Ui->Label37, TPlayer::Red},
        {Ui->Label39, TPlayer::Green},
        {Ui->Label38, TPlayer::Blue},
        {Ui->Label40, TPlayer::Yellow},
    }};
    for (const auto &[label, player] : legend) {
        SetTextColour(label, ToQColor(PlayerColour(player)));
        // The legend stands right-aligned before the prompts: it grows to the left.
        WidenToText(label, label->geometry(), true);
    }
}

void TGameForm::FitButtons()
{
    // A longer caption widens its button into half of the gap to each
    // neighbour; the outer two may reach the ring of numbers.
    const std::array<QPushButton *, 3> row{Ui->RollDiceSpeedButton, Ui->FinishedSpeedButton, Ui->ChallengeSpeedButton};
    std::array<QRect, 3> stored{};
    for (std::size_t i = 0; i < row.size(); ++i)
        stored.at(i) = row.at(i)->geometry();
    const int ringLeft = Ui->Label10->geometry().right() + 2;
    const int ringRight = Ui->Label27->geometry().left() - 2;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int left = i == 0 ? ringLeft : (stored.at(i - 1).right() + stored.at(i).left()) / 2 + 1;
        const int right = i + 1 == row.size() ? ringRight : (stored.at(i).right() + stored.at(i + 1).left()) / 2 - 1;
        WidenToText(row.at(i), stored.at(i), left, right);
    }
}

void TGameForm::FitNumberLabels()
{
    // The stored widths fit the numbers in the font the layout was made for;
    // other fonts, and the same font hinted for a scaled screen, come out a
    // pixel or so wider. A label grows to the right from its stored place,
    // where the ring leaves room, so that the whole number shows.
    for (int n = 1; n <= SquareCount; ++n) {
        QLabel *label = findChild<QLabel *>(QStringLiteral("Label%1").arg(n));
        WidenToText(label, label->geometry());
    }
}
