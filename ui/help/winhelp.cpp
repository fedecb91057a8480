// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "winhelp.h"

#include "helpviewer.h"

#include <QPointer>

#include <utility>

namespace {

// A guarded pointer: it turns null when the viewer is deleted, here or anywhere else, so the next
// request makes a new one.
QPointer<THelpViewer> Viewer;

std::function<void(QWidget *)> &WindowMade()
{
    static std::function<void(QWidget *)> made;
    return made;
}

// The default answer makes the viewer on the first request, or again after it was destroyed, and
// hands it to the window-made callback before it is shown; a command outside the enum answers
// false.
bool AskTheViewer(QWidget *owner, const QString &file, THelpCommand command, unsigned data)
{
    if (!Viewer) {
        Viewer = new THelpViewer;
        if (WindowMade())
            WindowMade()(Viewer);
    }
    Viewer->SetOwner(owner);
    switch (command) {
    case THelpCommand::Contents:
        return Viewer->ShowContents(file);
    case THelpCommand::Context:
        return Viewer->ShowContext(file, data);
    }
    return false;
}

THelpRequests &Answer()
{
    // Starts as the program's own viewer until SetHelpRequests puts another answer in its place.
    static THelpRequests answer = AskTheViewer;
    return answer;
}

} // namespace

bool WinHelp(QWidget *owner, const QString &file, THelpCommand command, unsigned data)
{
    return Answer()(owner, file, command, data);
}

THelpRequests SetHelpRequests(THelpRequests answer)
{
    // The previous answer is returned so that a test can put it back when it is done.
    THelpRequests before = Answer();
    Answer() = std::move(answer);
    return before;
}

void SetHelpWindowMade(std::function<void(QWidget *window)> made)
{
    WindowMade() = std::move(made);
}

void DestroyHelpViewer()
{
    // Does nothing if no viewer exists, since deleting null is a no-op.
    delete Viewer.data();
}
