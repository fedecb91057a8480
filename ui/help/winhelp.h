// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The help viewer as the program asks for it: a file name, a command and
// the command's data; the answer says whether the request succeeded.

// What a request asks of the viewer. The numbers are those the requests
// have always carried.
enum class THelpCommand : unsigned {
    Context = 1,  // the topic whose context number is the data
    Contents = 3, // the help file's contents topic; the data is 0
};

bool WinHelp(QWidget *owner, const QString &file, THelpCommand command, unsigned data);

// Who answers WinHelp: the program's own viewer, or a stand-in that a test
// puts in its place. Returns the one that answered before.
using THelpRequests = std::function<bool(QWidget *owner, const QString &file, THelpCommand command, unsigned data)>;
THelpRequests SetHelpRequests(THelpRequests answer);

// Called with the program's help window when it is made, before it is
// first shown, so that the game's own keys can be given to it too.
void SetHelpWindowMade(std::function<void(QWidget *window)> made);

// Closes and destroys the program's help viewer, if it was ever opened.
void DestroyHelpViewer();
