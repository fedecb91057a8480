// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches for the program's modal message boxes while a test drives the
// windows, records each one and answers it. Answers are taken in order from
// the queue given to Answer(): a button's text ("&OK", "&Yes", "&No"), "Enter",
// "Esc", or "TitleBarClose" (closing the box from its title bar); "Type:xyz"
// first types the letters into the box, "Key:F1" first presses that key
// where the keyboard focus is. With the queue empty a box is
// answered with Esc.
class TMessageBoxes : public QObject {
    Q_OBJECT

public:
    struct TBox {
        QString Title;
        QString Text;
        QStringList Buttons;
        QString FocusedButton;
        bool InformationIcon = false;
        QImage Sign; // the box's icon as painted, in device pixels
    };

    TMessageBoxes();

    void Answer(const QStringList &answers) { Answers = answers; }
    QList<TBox> Shown;
    QStringList Texts() const;

private:
    void Poll();

    QTimer Timer;
    QStringList Answers;
};
