// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "boardkeys.h"

#include "model/gamemodel.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class GameBoard;
}
class QKeyEvent;
class QLabel;
class QPushButton;
class TAnnouncer;
class TBoardCursor;
class TDieImage;
class TSquarePanel;

// The playing surface, the main window's client area: the ring of squares,
// the dice, the legend and each player's prompt, the three buttons, and the
// keyboard cursor. It shows what the game's signals say, and tells a screen
// reader the same. Clicks it hands on as signals; the keys that work the
// cursor and the buttons' letters it takes itself, from the window that
// holds the keyboard.
class GameBoard : public QWidget {
    Q_OBJECT

public:
    GameBoard(const GameModel &game, QWidget *parent);
    ~GameBoard() override;

    TSquarePanel *Panel(int square) const;
    TDieImage *Die(int index) const; // 1 left, 2 middle, 3 right
    QLabel *PromptLabel(TPlayer player) const;

    // The square the keyboard cursor is on, and whether it shows.
    int CursorSquare() const { return CursorAt; }
    bool CursorShown() const;

    // Acts on a key that reached the window, and says whether it was the
    // board's: digits, arrows, Enter and Space work the cursor; each
    // button's letter presses it.
    bool TakeKey(QKeyEvent *event);
    // The window got the keyboard: the square under the cursor, and any
    // news that waited for the board, are said after what the screen
    // reader is told of the window itself.
    void KeyboardArrived();
    // Names the square in the cursor's frame again, or says how to choose one.
    void SayWhereTheCursorIs();

    // Where the times of typed digits come from, in milliseconds of a
    // steady clock; a test hands in its own.
    using TKeyClock = std::function<long long()>;
    void SetKeyClock(TKeyClock clock);

signals:
    void squareClicked(int square);
    void rollDiceClicked();
    void finishedClicked();
    void challengeClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the game's signals change.
    void ShowRoll(const TDiceRoll &roll);
    void ShowOwner(int square, OwnerChange how);
    void ShowTurn();
    void ShowNewGame();
    void ShowPosition();
    void ShowClaimStands();

    void LoadFaceBitmaps();
    void ShowFace(int die, int value);
    void ShowPrompts();
    void RepaintTurnChange();
    void PlaceLegend();
    void FitNumberLabels();
    void FitButtons();
    QLabel *NumberLabel(int square) const;
    // The keyboard cursor: moves to `square` and shows; hides.
    void MoveCursor(int square);
    void HideCursor();
    bool CursorKey(QKeyEvent *event);
    bool ButtonKey(QKeyEvent *event);
    // Tells a screen reader `text`, now or, while a dialog has the
    // keyboard, as soon as the board has it again.
    void Announce(const QString &text);
    // Tells of a change to the game: `change` (none for a turn that passed)
    // and whose turn it is now. Changes told in one pass of the event loop
    // are told together.
    void AnnounceChange(const QString &change);
    void SayPendingNews();

    const GameModel &Game;
    std::unique_ptr<Ui::GameBoard> Ui;
    std::array<QImage, 7> FaceBitmaps; // faces 1..6; element 0 unused
    std::array<TSquarePanel *, SquareCount + 1> Panels{};
    std::array<QLabel *, PlayerCount> PromptLabels{};
    // The prompt labels' place in the stored layout, kept when they are empty.
    std::array<QRect, PlayerCount> PromptLayouts{};
    std::array<TDieImage *, 4> DiceImages{};
    TBoardCursor *Cursor = nullptr;
    TAnnouncer *News = nullptr;
    int CursorAt = 1;
    TTypedSquare Typed;
    TKeyClock KeyClock;
    QString PendingNews;
    QStringList ChangesThisPass;
    bool ChangeTold = false; // a change was told in this pass of the event loop
    bool RefocusDue = false; // the cursor's square is yet to be named after the board got the keyboard
};
