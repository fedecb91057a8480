// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the program sets on its application object: the title, under which
// the desktop lists the program and which captions the box of an
// unexpected error, and the help file that help requests name.
class TApplication {
public:
    QString Title() const { return AppTitle; }
    void SetTitle(const QString &title);
    QString HelpFile;

private:
    QString AppTitle;
};

extern TApplication Application;
