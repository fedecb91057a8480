// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/gamemodel.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class TGameForm;
}
class GameBoard;
class TApplication;
class TMenuBarKeys;

// The main window: the menus above the board, and the wiring between them
// and the game. Each click, key and menu command becomes an operation of
// the game, or a request for help to `application`; what the rules refuse it tells the
// players in a message box. The board shows the rest. It announces what
// the other windows must follow and opens none of them itself.
class TGameForm : public QMainWindow {
    Q_OBJECT

public:
    TGameForm(GameModel &game, const TApplication &application, QWidget *parent = nullptr);
    ~TGameForm() override;

    GameBoard *Board() const { return BoardArea; }

    // Shows the dice, the turn, the last claim and each colour's squares in
    // a message box over `over` (the board when null), and says them.
    void ReportState(QWidget *over = nullptr);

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
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    GameModel &Game;
    const TApplication &Application;
    std::unique_ptr<Ui::TGameForm> Ui;
    GameBoard *BoardArea = nullptr;
    TMenuBarKeys *MenuKeys = nullptr;
};
