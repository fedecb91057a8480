// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "gameboard.h"

#include "boardcursor.h"
#include "boardnews.h"
#include "dieimage.h"
#include "squarepanel.h"

#include "access/announcer.h"
#include "drawing/storedpictures.h"
#include "drawing/textfit.h"
#include "drawing/toqt.h"
#include "language/ruletexts.h"
#include "ui_GameBoard.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <utility>

namespace {

// The ring's inner edges, up to which the texts and buttons inside it may
// reach: the number of square 10, the lowest of the left column, and that
// of square 27, the right end of the top row.
constexpr int LeftColumnBottomSquare = 10;
constexpr int TopRowRightSquare = 27;
// Room kept between a text inside the ring and the ring's numbers.
constexpr int ClearOfRing = 2;
// Room kept between two neighbouring buttons that share a gap.
constexpr int ClearOfNeighbour = 1;

} // namespace

GameBoard::GameBoard(const GameModel &game, QWidget *parent)
    : QWidget(parent), Game(game), Ui(std::make_unique<Ui::GameBoard>())
{
    Ui->setupUi(this);
    // The board and its buttons show the desktop's button-face colour, and
    // follow it when the colour scheme changes.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    for (int n = 1; n <= SquareCount; ++n) {
        TSquarePanel *panel = findChild<TSquarePanel *>(QStringLiteral("Square%1").arg(n));
        panel->SetSquare(n);
        connect(panel, &TSquarePanel::clicked, this, &GameBoard::squareClicked);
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
    Cursor = new TBoardCursor(this);
    News = new TAnnouncer(this);
    SetKeyClock(nullptr);
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    connect(Ui->RollDiceSpeedButton, &QPushButton::clicked, this, &GameBoard::rollDiceClicked);
    connect(Ui->FinishedSpeedButton, &QPushButton::clicked, this, &GameBoard::finishedClicked);
    connect(Ui->ChallengeSpeedButton, &QPushButton::clicked, this, &GameBoard::challengeClicked);

    connect(&game, &GameModel::diceRolled, this, &GameBoard::ShowRoll);
    connect(&game, &GameModel::ownerChanged, this, &GameBoard::ShowOwner);
    connect(&game, &GameModel::turnChanged, this, &GameBoard::ShowTurn);
    connect(&game, &GameModel::newGameStarted, this, &GameBoard::ShowNewGame);
    connect(&game, &GameModel::positionResumed, this, &GameBoard::ShowPosition);
    connect(&game, &GameModel::claimStands, this, &GameBoard::ShowClaimStands);

    // The dice show face 1 until the first roll.
    LoadFaceBitmaps();
    const TDiceRoll shown = game.DiceShown().value_or(TDiceRoll{});
    ShowFace(1, shown.Left);
    ShowFace(2, shown.Middle);
    ShowFace(3, shown.Right);
    ShowPosition();
    // Said as soon as the board first has the keyboard.
    Announce(TurnNews(game.State().CurrentPlayer));
}

GameBoard::~GameBoard() = default;

TSquarePanel *GameBoard::Panel(int square) const
{
    return Panels.at(static_cast<std::size_t>(square));
}

TDieImage *GameBoard::Die(int index) const
{
    return DiceImages.at(static_cast<std::size_t>(index));
}

QLabel *GameBoard::PromptLabel(TPlayer player) const
{
    return PromptLabels.at(static_cast<std::size_t>(PlayerIndex(player)));
}

QLabel *GameBoard::NumberLabel(int square) const
{
    return findChild<QLabel *>(QStringLiteral("Number%1").arg(square));
}

bool GameBoard::CursorShown() const
{
    return Cursor->isVisible();
}

void GameBoard::SetKeyClock(TKeyClock clock)
{
    if (!clock) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        clock = [started] { return started->elapsed(); };
    }
    KeyClock = std::move(clock);
}

void GameBoard::ShowRoll(const TDiceRoll &roll)
{
    ShowFace(1, roll.Left);
    ShowFace(2, roll.Middle);
    ShowFace(3, roll.Right);
    for (int die = 1; die <= 3; ++die)
        Die(die)->repaint();
    RepaintTurnChange();
    Announce(RolledNews(roll.Left, roll.Middle, roll.Right));
}

void GameBoard::ShowOwner(int square, OwnerChange how)
{
    const TOwnerCode owner = Game.State().Owners[square];
    Panel(square)->SetOwner(owner);
    if (how == OwnerChange::Claimed) {
        Panel(square)->repaint();
        // A digit typed before the claim starts no number after it.
        Typed.Clear();
        AnnounceChange(ClaimedNews(PlayerOfOwnerCode(owner), square));
    } else {
        // Settled in a dialog: the whole board at once.
        repaint();
        AnnounceChange(ChangedHandsNews(square, PlayerOfOwnerCode(owner)));
    }
}

void GameBoard::ShowTurn()
{
    RepaintTurnChange();
    AnnounceChange(QString());
}

void GameBoard::ShowNewGame()
{
    ShowPosition();
    AnnounceChange(NewGameNews());
}

void GameBoard::ShowPosition()
{
    ShowPrompts();
    for (int n = 1; n <= SquareCount; ++n)
        Panel(n)->SetOwner(Game.State().Owners[n]);
    repaint();
}

void GameBoard::ShowClaimStands()
{
    AnnounceChange(ClaimStandsNews());
}

bool GameBoard::TakeKey(QKeyEvent *event)
{
    return CursorKey(event) || ButtonKey(event);
}

bool GameBoard::ButtonKey(QKeyEvent *event)
{
    // Each button's accelerator letter (R, F and C in English) presses it,
    // with or without Alt, in either case.
    const Qt::KeyboardModifiers extra =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier);
    if (extra != Qt::NoModifier)
        return false;
    for (QPushButton *button : {Ui->RollDiceSpeedButton, Ui->FinishedSpeedButton, Ui->ChallengeSpeedButton}) {
        const QKeySequence letter = QKeySequence::mnemonic(button->text());
        if (!letter.isEmpty() && letter[0].key() == event->key()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool GameBoard::CursorKey(QKeyEvent *event)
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
        const int square = Typed.Type(key - Qt::Key_0, KeyClock());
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
    return false;
}

void GameBoard::MoveCursor(int square)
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

void GameBoard::HideCursor()
{
    if (!CursorShown())
        return;
    Panel(CursorAt)->SetCursor(false);
    Cursor->hide();
    QAccessibleEvent focus(window(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void GameBoard::SayWhereTheCursorIs()
{
    Announce(CursorShown() ? Panel(CursorAt)->accessibleName() : HowToChooseNews());
}

void GameBoard::AnnounceChange(const QString &change)
{
    // One operation of the game may send several signals (a claim changes
    // an owner and the turn): they are told as one piece of news.
    if (!std::exchange(ChangeTold, true)) {
        QTimer::singleShot(0, this, [this] {
            ChangeTold = false;
            ChangesThisPass.clear();
        });
    }
    if (!change.isEmpty())
        ChangesThisPass << change;
    Announce((ChangesThisPass + QStringList{TurnNews(Game.State().CurrentPlayer)}).join(QLatin1Char(' ')));
}

void GameBoard::Announce(const QString &text)
{
    // Said once the board has the keyboard, and after what a screen reader
    // is told of the board as it gets it back, so that neither cuts the
    // other short; news from a dialog waits for the board.
    PendingNews = text;
    if (isActiveWindow())
        QTimer::singleShot(0, this, &GameBoard::SayPendingNews);
}

void GameBoard::KeyboardArrived()
{
    // Qt tells a screen reader that the window has the focus after the
    // window's focus event returns; the square under the cursor, and any
    // news that waited for the board, follow that.
    RefocusDue = true;
    QTimer::singleShot(0, this, &GameBoard::SayPendingNews);
}

void GameBoard::SayPendingNews()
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

bool GameBoard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        HideCursor();
    return QWidget::eventFilter(watched, event);
}

void GameBoard::LoadFaceBitmaps()
{
    const QStringList names = DieFaceNames();
    for (int face = 1; face <= 6; ++face)
        FaceBitmaps.at(static_cast<std::size_t>(face)) = StoredPicture(names.at(face - 1));
}

void GameBoard::ShowFace(int die, int value)
{
    Die(die)->ShowFace(FaceBitmaps.at(static_cast<std::size_t>(value)), value);
}

void GameBoard::ShowPrompts()
{
    const int ringRight = NumberLabel(TopRowRightSquare)->geometry().left() - ClearOfRing;
    for (int p = 0; p < PlayerCount; ++p) {
        const auto player = static_cast<TPlayer>(p);
        QLabel *label = PromptLabel(player);
        const QString text = PromptText(Game.State().PromptOf(player));
        label->setText(text);
        // One line, or, for a prompt too long for the room up to the ring,
        // two: the rows below stay empty while it is not their turn.
        const QRect stored = PromptLayouts.at(static_cast<std::size_t>(p));
        const int room = ringRight - stored.left();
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

void GameBoard::RepaintTurnChange()
{
    // The player whose turn ended or who just rolled, then the current one.
    ShowPrompts();
    PromptLabel(PreviousPlayer(Game.State().CurrentPlayer))->repaint();
    PromptLabel(Game.State().CurrentPlayer)->repaint();
}

void GameBoard::PlaceLegend()
{
    const std::array<std::pair<QLabel *, TPlayer>, PlayerCount> legend{{
        {Ui->RedLegend, TPlayer::Red},
        {Ui->GreenLegend, TPlayer::Green},
        {Ui->BlueLegend, TPlayer::Blue},
        {Ui->YellowLegend, TPlayer::Yellow},
    }};
    for (const auto &[label, player] : legend) {
        SetTextColour(label, ToQColor(PlayerColour(player)));
        // The legend stands right-aligned before the prompts: it grows to the left.
        WidenToText(label, label->geometry(), true);
    }
}

void GameBoard::FitButtons()
{
    // A longer caption widens its button into half of the gap to each
    // neighbour; the outer two may reach the ring of numbers.
    const std::array<QPushButton *, 3> row{Ui->RollDiceSpeedButton, Ui->FinishedSpeedButton, Ui->ChallengeSpeedButton};
    std::array<QRect, 3> stored{};
    for (std::size_t i = 0; i < row.size(); ++i)
        stored.at(i) = row.at(i)->geometry();
    const int ringLeft = NumberLabel(LeftColumnBottomSquare)->geometry().right() + ClearOfRing;
    const int ringRight = NumberLabel(TopRowRightSquare)->geometry().left() - ClearOfRing;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int left = i == 0 ? ringLeft : (stored.at(i - 1).right() + stored.at(i).left()) / 2 + ClearOfNeighbour;
        const int right =
            i + 1 == row.size() ? ringRight : (stored.at(i).right() + stored.at(i + 1).left()) / 2 - ClearOfNeighbour;
        WidenToText(row.at(i), stored.at(i), left, right);
    }
}

void GameBoard::FitNumberLabels()
{
    // The stored widths fit the numbers in the font the layout was made for;
    // other fonts, and the same font hinted for a scaled screen, come out a
    // pixel or so wider. A label grows to the right from its stored place,
    // where the ring leaves room, so that the whole number shows.
    for (int n = 1; n <= SquareCount; ++n) {
        QLabel *label = NumberLabel(n);
        WidenToText(label, label->geometry());
    }
}
