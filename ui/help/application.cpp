// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include <QCoreApplication>

void TApplication::SetTitle(const QString &title)
{
    AppTitle = title;
    QCoreApplication::setApplicationName(title);
}

bool TApplication::HelpCommand(THelpCommand command, unsigned data) const
{
    // With no help file set, returns false and never calls WinHelp.
    if (HelpFile.isEmpty())
        return false;
    return WinHelp(MainForm, HelpFile, command, data);
}

bool TApplication::HelpContext(unsigned context) const
{
    // The context number travels as the command's data.
    return HelpCommand(THelpCommand::Context, context);
}
