// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "winhelp.h"

#include "helpviewer.h"

#include <QPointer>

namespace {

QPointer<THelpViewer> Viewer;

bool AskTheViewer(QWidget *owner, const QString &file, unsigned command, unsigned data)
{
    if (!Viewer)
        Viewer = new THelpViewer;
    Viewer->SetOwner(owner);
    switch (command) {
    case HELP_CONTENTS:
        return Viewer->ShowContents(file);
    case HELP_CONTEXT:
        return Viewer->ShowContext(file, data);
    default:
        return false;
    }
}

THelpRequests &Answer()
{
    static THelpRequests answer = AskTheViewer;
    return answer;
}

} // namespace

bool WinHelp(QWidget *owner, const QString &file, unsigned command, unsigned data)
{
    return Answer()(owner, file, command, data);
}

THelpRequests SetHelpRequests(THelpRequests answer)
{
    THelpRequests before = Answer();
    Answer() = std::move(answer);
    return before;
}

void DestroyHelpViewer()
{
    delete Viewer.data();
}
