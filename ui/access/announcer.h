// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// Says a sentence to a screen reader, as a desktop's notifications do: a
// status bar of no size, holding a notice with the sentence in it that is
// shown anew for each one. Screen readers speak a notice as it shows,
// whichever control has the focus, without naming its kind when it stands
// in a status bar, and keep it in their list of recent notices. Nothing is
// drawn on the screen.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget *parent);

    void Say(const QString &sentence);
    // The last sentence said.
    QString LastSaid() const;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *Notice = nullptr;
    QWidget *Text = nullptr; // the sentence, as the notice's one label
};
