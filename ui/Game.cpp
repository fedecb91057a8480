// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"

#include "access/accessiblewidget.h"
#include "board/boardnews.h"
#include "board/gameboard.h"
#include "board/squarepanel.h"
#include "controls/menubarkeys.h"
#include "controls/messagebox.h"
#include "desktop/activation.h"
#include "desktop/ownframe.h"
#include "desktop/placement.h"
#include "desktop/wayland.h"
#include "drawing/formfont.h"
#include "drawing/storedpictures.h"
#include "help/application.h"
#include "help/helpcontexts.h"
#include "language/ruletexts.h"
#include "ui_Game.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>

TGameForm::TGameForm(GameModel &game, const TApplication &application, QWidget *parent)
    : QMainWindow(parent), Game(game), Application(application), Ui(std::make_unique<Ui::TGameForm>())
{
    RegisterAccessibleRole(staticMetaObject, QAccessible::Window);
    // The font first, so that the controls take it as they are made.
    setFont(FormFont());
    Ui->setupUi(this);
    BoardArea = new GameBoard(game, this);
    setCentralWidget(BoardArea);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    // The window shows the desktop's button-face colour, as the board does.
    setBackgroundRole(QPalette::Button);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // No control takes the focus: the window keeps it and hands the board its keys.
    setFocusPolicy(Qt::StrongFocus);
    MenuKeys = new TMenuBarKeys(Ui->GameMainMenu, this);

    connect(BoardArea, &GameBoard::rollDiceClicked, this, &TGameForm::RollDiceSpeedButtonClick);
    connect(BoardArea, &GameBoard::finishedClicked, this, &TGameForm::FinishedSpeedButtonClick);
    connect(BoardArea, &GameBoard::challengeClicked, this, &TGameForm::ChallengeSpeedButtonClick);
    connect(BoardArea, &GameBoard::squareClicked, this, &TGameForm::SquareClick);
    connect(Ui->NewGameMenuItem, &QAction::triggered, this, &TGameForm::NewGameMenuItemClick);
    connect(Ui->ExitMenuItem, &QAction::triggered, this, &TGameForm::ExitMenuItemClick);
    connect(Ui->ContentsMenuItem, &QAction::triggered, this, &TGameForm::ContentsMenuItemClick);
    connect(Ui->RulesMenuItem, &QAction::triggered, this, &TGameForm::RulesMenuItemClick);
    connect(Ui->CopyrightMenuItem, &QAction::triggered, this, &TGameForm::CopyrightMenuItemClick);
    connect(Ui->OrderingMenuItem, &QAction::triggered, this, &TGameForm::OrderingMenuItemClick);
    DrawOwnFrame(this, TFrameButtons::MinimiseClose);
}

TGameForm::~TGameForm() = default;

QKeySequence TGameForm::ExitKey() const
{
    return QKeySequence::mnemonic(Ui->ExitMenuItem->text());
}

void TGameForm::RollDiceSpeedButtonClick()
{
    if (Game.Roll().Refused)
        ShowMessage(this, CannotRollTwiceMessage());
}

void TGameForm::FinishedSpeedButtonClick()
{
    Game.FinishTurn();
}

void TGameForm::SquareClick(int square)
{
    const TClaimOutcome outcome = Game.Claim(square);
    switch (outcome.Result) {
    case TClaimResult::NotRolled:
        ShowMessage(this, RollFirstMessage());
        break;
    case TClaimResult::Taken:
        ShowMessage(this, AlreadyTakenMessage(outcome.Owner));
        BoardArea->Panel(square)->repaint();
        break;
    case TClaimResult::Claimed:
        break; // the board shows it
    }
}

void TGameForm::ChallengeSpeedButtonClick()
{
    if (!CanChallenge(Game.State())) {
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
        Game.NewGame();
        return;
    }
    // The reset happens off the screen; the window comes back where it was.
    const QPoint where = pos();
    hide();
    Game.NewGame();
    move(where);
    show();
    // Shown again, the window is not given the keyboard back by every
    // desktop: take it, so that the keys work at once.
    GiveKeyboardTo(this);
    emit shownAgain();
}

void TGameForm::ExitMenuItemClick()
{
    close();
}

// Each Help item asks for its topic and leaves any failure to the viewer.

void TGameForm::ContentsMenuItemClick()
{
    Application.HelpCommand(THelpCommand::Contents, 0);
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
    if (BoardArea->TakeKey(event)) {
        event->accept();
        return;
    }
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (event->key() == StateKey) {
        ReportState();
        return;
    }
    if (event->key() == MenuBarKey) {
        MenuKeys->Open();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TGameForm::ReportState(QWidget *over)
{
    std::optional<std::array<int, 3>> dice;
    if (const std::optional<TDiceRoll> shown = Game.DiceShown())
        dice = std::array<int, 3>{shown->Left, shown->Middle, shown->Right};
    ShowMessage(over ? over : this, StateReport(Game.State(), dice), TMessageKind::StateReport);
}

void TGameForm::focusInEvent(QFocusEvent *event)
{
    QMainWindow::focusInEvent(event);
    BoardArea->KeyboardArrived();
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
    BoardArea->SayWhereTheCursorIs();
    return true;
}

void TGameForm::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, dialogs open or not.
    event->accept();
    QCoreApplication::quit();
}
