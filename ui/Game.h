// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "board/boardkeys.h"
#include "diceroller.h"
#include "gamestate.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>

#include <array>
#include <memory>

namespace Ui {
class TGameForm;
}
class QLabel;
class TAnnouncer;
class TBoardCursor;
class TDieImage;
class TMenuBarKeys;
class TSquarePanel;

// The main window and the whole playing surface. It owns the one game state
// and the six die-face pictures for the program's run, turns clicks, keys and
// menu commands into rule operations, and shows their results. It announces
// what the other windows must follow and opens none of them itself.
class TGameForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TGameForm(QWidget *parent = nullptr);
    ~TGameForm() override;

    TGameState &GameState() { return State; }
    const TGameState &GameState() const { return State; }
    TDiceRoller &DiceRoller() { return Dice; }

    TSquarePanel *Panel(int square) const;
    TDieImage *Die(int index) const; // 1 left, 2 middle, 3 right
    QLabel *PromptLabel(TPlayer player) const;

    // Shows square `square` in its owner's colour and repaints the whole
    // window at once; the challenge dialogs call this after changing an owner.
    void ShowSquareOwner(int square);
    // Tells the players that a failed challenge left the claim standing.
    void ShowClaimStands();
    // Shows the dice, the turn, the last claim and each colour's squares in
    // a message box over `over` (the board when null), and says them.
    void ReportState(QWidget *over = nullptr);

    // The square the keyboard cursor is on, and whether it shows.
    int CursorSquare() const { return CursorAt; }
    bool CursorShown() const;

    // The key that shows and says the whole state again; no caption in any
    // language uses it.
    static constexpr int StateKey = Qt::Key_F2;
    // Exit's key: Alt and the letter of its caption.
    QKeySequence ExitKey() const;
    // The key that puts the menu bar in its keyboard mode, as Alt alone does.
    static constexpr int MenuBarKey = Qt::Key_F10;

signals:
    // Challenge was pressed and the last claim may be challenged.
    void challengeAllowed();
    // The window was shown again after New Game hid it.
    void shownAgain();

public slots:
    void RollDiceSpeedButtonClick();
    void FinishedSpeedButtonClick();
    void SquareClick(int square);
    void ChallengeSpeedButtonClick();
    void NewGameMenuItemClick();
    void ExitMenuItemClick();
    void ContentsMenuItemClick();
    void RulesMenuItemClick();
    void CopyrightMenuItemClick();
    void OrderingMenuItemClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void LoadFaceBitmaps();
    void ShowFace(int die, int value);
    void ShowPrompts();
    // A new game's state, prompts and free squares; painted when next shown.
    void ResetBoard();
    void RepaintTurnChange();
    void PlaceLegend();
    void FitNumberLabels();
    void FitButtons();
    // The keyboard cursor: moves to `square` and shows; hides.
    void MoveCursor(int square);
    void HideCursor();
    bool CursorKey(QKeyEvent *event);
    // Tells a screen reader `text`, now or, while a dialog has the
    // keyboard, as soon as the board has it again.
    void Announce(const QString &text);
    void SayPendingNews();

    std::unique_ptr<Ui::TGameForm> Ui;
    TGameState State;
    TDiceRoller Dice;
    std::array<QImage, 7> FaceBitmaps; // faces 1..6; element 0 unused
    std::array<TSquarePanel *, SquareCount + 1> Panels{};
    std::array<QLabel *, PlayerCount> PromptLabels{};
    // The prompt labels' place in the stored layout, kept when they are empty.
    std::array<QRect, PlayerCount> PromptLayouts{};
    std::array<TDieImage *, 4> DiceImages{};
    TBoardCursor *Cursor = nullptr;
    TAnnouncer *News = nullptr;
    TMenuBarKeys *MenuKeys = nullptr;
    bool EverRolled = false; // the dice show a roll, not the faces they start with
    int CursorAt = 1;
    TTypedSquare Typed;
    QElapsedTimer KeyClock; // when digits were typed
    QString PendingNews;
    bool RefocusDue = false; // the cursor's square is yet to be named after the board got the keyboard
};
