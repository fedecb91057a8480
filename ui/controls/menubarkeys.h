// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QMenuBar;
class QWidget;

// Keeps a window's menu bar from holding the keyboard unseen.
//
// A lone Alt puts Qt's menu bar in its keyboard mode: it takes the
// keyboard, marks its first item, and Enter then chooses that item. Alt let
// go before the letter that follows it (as sticky keys always do, and fast
// typists often do) is such a lone Alt, and Qt lets the keys the menu bar
// has no use for through to the window, which acts on them while the menu
// bar keeps the keyboard: the board rolls on R, and the next Enter, meant
// for a square, starts a new game. So while the menu bar has the keyboard:
// - arrows, Enter, Space, Esc and Tab work the menu bar, as always;
// - a menu's letter opens it, and a command's letter (New Game, Exit)
//   chooses it at once;
// - any other key gives the keyboard back to `board` and acts there;
// - a command chosen by its shortcut, a button's shortcut, or a click
//   anywhere in the window gives the keyboard back to `board` too.
// F10 on the board opens the menu bar's keyboard mode, as Alt alone does.
// Copies of Alt that a screen reader's bridge delivers again never count
// as a lone Alt: the keys between them may have acted long before.
class TMenuBarKeys : public QObject {
    Q_OBJECT

public:
    TMenuBarKeys(QMenuBar *bar, QWidget *board);

    // True while the menu bar holds the keyboard with no menu open.
    bool Holding() const;
    // Ends the menu bar's keyboard mode, if it is on, and gives the
    // keyboard to the board.
    void GiveBack();
    // Puts the menu bar in its keyboard mode, its first item marked.
    void Open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool MenuBarKey(QEvent *event);
    bool InWindow(QObject *object) const;
    void Watch(bool on);

    QMenuBar *Bar;
    QWidget *Board;
    bool Watching = false;
    bool Opening = false; // F10 plays a lone Alt to the menu bar
};
