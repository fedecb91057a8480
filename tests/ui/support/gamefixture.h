// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "diceroller.h"
#include "formreferences.h"
#include "messageboxes.h"

#include "help/application.h"
#include "model/gamemodel.h"

#include <QList>
#include <QStringList>

class QWidget;
class QColor;

// The program's windows as start-up makes them, with the main window shown
// and active, the dice on a fixed clock, and every message box recorded.
class TGameFixture {
public:
    // At 12:00:00.00 the dice roll 2, 5, 1.
    static constexpr TClockReading Noon{12, 0, 0, 0};

    TGameFixture();
    ~TGameFixture();
    TGameFixture(const TGameFixture &) = delete;
    TGameFixture &operator=(const TGameFixture &) = delete;

    TMessageBoxes Boxes;

    // The game the windows play and the program they belong to, as
    // start-up hands them to the windows; those of the fixture alive now.
    static GameModel &Game();
    static TApplication &Program();
    static const TGameState &State() { return Game().State(); }

    static void ClickSquare(int square);
    static void DoubleClickSquare(int square);
    static void ClickButton(const char *name);
    // Owner codes of squares 1..36 as 36 digits.
    static QString Owners();
    static QStringList Prompts(); // Red, Green, Blue, Yellow
    static QList<int> Faces();    // left, middle, right
    static QColor FieldColour(int square);
    // Red claims `square`, so that Green may challenge it.
    static void RedClaims(int square);
    static QWidget *Find(QWidget *window, const char *name);
    // Waits until `window` itself is the active window; a dialog's owner
    // counts as active too, so QTest::qWaitForWindowActive would not wait.
    [[nodiscard]] static bool WaitUntilActive(QWidget *window);

private:
    TApplication OwnProgram;
    GameModel OwnGame;
};
