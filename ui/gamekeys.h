// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QObject>

class QWidget;

// The game's keys that work in every window of the game, not only on the
// board: the state key (F2) and Exit's key (Alt+X in English). A key counts
// only when no control of the window used it, so that a letter a window
// gives one of its own controls keeps its meaning there.
class TGameKeys : public QObject {
    Q_OBJECT

public:
    TGameKeys(QWidget *window, const QKeySequence &exitKey);

signals:
    void stateAsked();
    void exitAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *Window;
    QKeySequence ExitKey;
};
