// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "helpfile.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class TAnnouncer;
class QTextBrowser;
class THelpPage;
class QToolButton;
class QUrl;

// The program's help viewer: a window of its own that shows one topic of a
// help file at a time, with its title in the caption. Links lead between
// topics; Back, Forward, Contents and Find in the topic (Ctrl+F) work as in
// any viewer. It reads only the file it is asked for, from the folder of the
// program or the installed data folder beside it, never from the current
// folder; it loads nothing from the network and runs no script, and a link
// to a web address opens in the desktop's browser only when clicked. When
// the file or the topic cannot be shown it says so in its window, naming
// what it looked for and where, and the request fails. Escape closes it. A
// screen reader is told the title of each topic it turns to.
class THelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit THelpViewer(QWidget *parent = nullptr);

    // The folders searched for help files, in order: beside the program,
    // then share/tallyroll under the folder the program is installed in.
    static QStringList DefaultFolders();
    void SetFolders(const QStringList &folders) { Folders = folders; }
    // The window the help belongs to. When the help window closes, the
    // keyboard goes back to the window it came from (the challenge window,
    // say), or to this one when that window is gone.
    void SetOwner(QWidget *owner) { Owner = owner; }

    // Each shows the topic in this window, brought to the front, and says
    // whether there was such a topic to show.
    bool ShowContents(const QString &file);
    bool ShowContext(const QString &file, unsigned context);

    QString TopicId() const { return Current; }
    QTextBrowser *Browser() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    static QString ViewerTitle();
    // Notes the window that has the keyboard as the one to give it back to.
    void RememberCaller();
    bool Open(const QString &file);
    void ShowTopic(const QString &id, bool remember);
    void ShowNotice(const QString &notice);
    // Shows the window, brought to the front with the keyboard.
    void ComeForward();
    void FollowLink(const QUrl &link);
    void Back();
    void Forward();
    void FindNext(bool backwards);
    void UpdateButtons();

    QStringList Folders;
    QPointer<QWidget> Owner;
    QPointer<QWidget> Caller;
    TAnnouncer *News;
    QString FilePath;
    THelpFile Help;
    QString Current;
    QStringList Earlier;
    QStringList Later;

    THelpPage *Page;
    QToolButton *ContentsButton;
    QToolButton *BackButton;
    QToolButton *ForwardButton;
    QWidget *FindBar;
    QLineEdit *FindText;
};
