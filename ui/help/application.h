// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "winhelp.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// What start-up sets on the program as a whole: the title, under which the
// desktop lists the program; the help file that help requests name; and
// the main window, which help requests name as their owner (the help
// viewer, a window of its own, does not use it). Start-up makes the one
// object and hands it to whoever asks for help.
class TApplication {
public:
    QString Title() const { return AppTitle; }
    void SetTitle(const QString &title);
    QString HelpFile;
    QPointer<QWidget> MainForm;

    // Hands a request to the help viewer when there is a help file, and
    // says whether the viewer could answer it.
    bool HelpCommand(THelpCommand command, unsigned data) const;
    // A request for the topic of context number `context`.
    bool HelpContext(unsigned context) const;

private:
    QString AppTitle;
};
