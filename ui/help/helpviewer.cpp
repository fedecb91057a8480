// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "helpviewer.h"

#include "excerpt.h"
#include "findintopic.h"
#include "helppage.h"

#include "access/accessiblewidget.h"
#include "access/announcer.h"
#include "desktop/activation.h"
#include "desktop/ownframe.h"
#include "desktop/placement.h"
#include "desktop/wayland.h"
#include "language/uilanguage.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QSizeGrip>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The help's size where the screen has room for it, and the narrowest it
// is made to stand beside the board rather than over it.
constexpr QSize PreferredSize(560, 480);
constexpr int NarrowestBesideTheBoard = 400;

// How much of a name from the help file a notice quotes.
constexpr qsizetype LongestQuote = 200;

QToolButton *NewButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

QString THelpViewer::ViewerTitle()
{
    //: The help window's caption; "Tallyroll" is the product name.
    return tr("Tallyroll Help");
}

THelpViewer::THelpViewer(QWidget *parent) : QWidget(parent, Qt::Window), Folders(DefaultFolders())
{
    RegisterAccessibleRole(staticMetaObject, QAccessible::Window);
    setWindowTitle(ViewerTitle());
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(PreferredSize);

    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    //: Help window button: back to the contents topic.
    ContentsButton = NewButton(tr("&Contents"), this);
    //: Help window button: the topic seen before.
    BackButton = NewButton(tr("&Back"), this);
    //: Help window button: the topic left by Back.
    ForwardButton = NewButton(tr("&Forward"), this);
    //: Help window button: opens the search bar.
    QToolButton *findButton = NewButton(tr("F&ind"), this);
    for (QToolButton *button : {ContentsButton, BackButton, ForwardButton, findButton})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);

    News = new TAnnouncer(this);
    Page = new THelpPage(this);
    layout->addWidget(Page, 1);

    FindBar = new QWidget(this);
    auto *find = new QHBoxLayout(FindBar);
    find->setContentsMargins(0, 0, 0, 0);
    FindText = new QLineEdit(FindBar);
    //: Help window: the label before the text to search for.
    auto *findLabel = new QLabel(tr("Fin&d:"), FindBar);
    findLabel->setBuddy(FindText);
    //: Help window: find the next match.
    QToolButton *next = NewButton(tr("&Next"), FindBar);
    //: Help window: find the match before.
    QToolButton *previous = NewButton(tr("&Previous"), FindBar);
    find->addWidget(findLabel);
    find->addWidget(FindText, 1);
    find->addWidget(next);
    find->addWidget(previous);
    layout->addWidget(FindBar);
    FindBar->hide();
    if (FramesAreOurs()) {
        // Without the compositor's frame, the corner is where it is resized.
        layout->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);
        DrawOwnFrame(this, TFrameButtons::Close);
    }

    connect(ContentsButton, &QToolButton::clicked, this, [this] { ShowTopic(QStringLiteral("contents"), true); });
    connect(BackButton, &QToolButton::clicked, this, &THelpViewer::Back);
    connect(ForwardButton, &QToolButton::clicked, this, &THelpViewer::Forward);
    const auto openFind = [this] {
        FindBar->show();
        FindText->setFocus();
        FindText->selectAll();
    };
    connect(findButton, &QToolButton::clicked, this, openFind);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, openFind);
    connect(FindText, &QLineEdit::returnPressed, this, [this] { FindNext(false); });
    connect(next, &QToolButton::clicked, this, [this] { FindNext(false); });
    connect(previous, &QToolButton::clicked, this, [this] { FindNext(true); });
    connect(Page, &QTextBrowser::anchorClicked, this, &THelpViewer::FollowLink);
    UpdateButtons();
}

QTextBrowser *THelpViewer::Browser() const
{
    return Page;
}

QStringList THelpViewer::DefaultFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.absolutePath(), QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/tallyroll")))};
}

void THelpViewer::RememberCaller()
{
    QWidget *active = QApplication::activeWindow();
    if (active && active != this)
        Caller = active;
}

bool THelpViewer::ShowContents(const QString &file)
{
    RememberCaller();
    if (!Open(file))
        return false;
    ShowTopic(QStringLiteral("contents"), true);
    return true;
}

bool THelpViewer::ShowContext(const QString &file, unsigned context)
{
    RememberCaller();
    if (!Open(file))
        return false;
    const THelpFile::TTopic *topic = Help.TopicOfContext(context);
    if (!topic) {
        //: Help window notice: %1 is the help file's path, %2 a topic number.
        ShowNotice(tr("The help file %1 has no topic number %2.").arg(FilePath, QString::number(context)));
        return false;
    }
    ShowTopic(topic->Id, true);
    return true;
}

bool THelpViewer::Open(const QString &file)
{
    // Only the bare name is used: the folders searched are the program's own.
    // The player's language comes first, in any folder, then English.
    const QString name = QFileInfo(file).fileName();
    // Each candidate is opened once and judged by what was opened: the first
    // file there is read, whatever it holds. Something else by that name (a
    // folder, a pipe, a link that leads nowhere) is named in the notice if
    // no file is found.
    QString found;
    THelpFile read;
    QString odd;
    const QStringList wantedNames = LocalisedFileNames(name) << name;
    for (const QString &wanted : wantedNames) {
        for (const QString &folder : Folders) {
            if (name.isEmpty() || !found.isEmpty())
                continue;
            const QString candidate = QDir(folder).absoluteFilePath(wanted);
            THelpFile help = THelpFile::Read(candidate);
            if (help.Standing() == THelpFile::TStanding::File) {
                found = candidate;
                read = std::move(help);
            } else if (help.Standing() == THelpFile::TStanding::NoFile && odd.isEmpty()) {
                odd = help.Error();
            }
        }
    }
    if (found.isEmpty() && !odd.isEmpty()) {
        ShowNotice(odd);
        return false;
    }
    if (found.isEmpty()) {
        //: Help window notice: %1 is the help file's name, %2 the folders
        //: searched, one a line.
        ShowNotice(tr("The help file %1 was not found. It was looked for in:\n\n%2")
                       .arg(name, Folders.join(QLatin1Char('\n'))));
        return false;
    }
    if (found != FilePath) {
        Earlier.clear();
        Later.clear();
        Current.clear();
    }
    FilePath = found;
    Help = std::move(read);
    if (!Help.Error().isEmpty()) {
        ShowNotice(Help.Error());
        return false;
    }
    return true;
}

void THelpViewer::ShowTopic(const QString &id, bool remember)
{
    const THelpFile::TTopic *topic = Help.Topic(id);
    if (!topic)
        return;
    if (remember && !Current.isEmpty() && Current != id) {
        Earlier << Current;
        Later.clear();
    }
    Current = id;
    Page->ShowHtml(topic->Html);
    //: Help window caption: %1 is "Tallyroll Help", %2 the topic's title.
    setWindowTitle(topic->Title.isEmpty() ? ViewerTitle() : tr("%1: %2").arg(ViewerTitle(), topic->Title));
    // A screen reader says the caption of a window it comes to, but not a
    // caption that changes while it is there.
    if (isActiveWindow())
        News->Say(windowTitle());
    UpdateButtons();
    ComeForward();
}

void THelpViewer::ShowNotice(const QString &notice)
{
    Current.clear();
    Earlier.clear();
    Later.clear();
    Page->ShowPlainText(notice);
    setWindowTitle(ViewerTitle());
    UpdateButtons();
    ComeForward();
}

void THelpViewer::ComeForward()
{
    // A tiling desktop fills the screen with a window of its own, under the
    // floating board; a window that belongs to the board floats at its own
    // size, as a dialog does (an X program's, only if it is marked one). Elsewhere the viewer is a window apart, as a
    // desktop's help is: on X11 it is placed beside the board; a Wayland
    // compositor centres a window that belongs to another over it (KWin,
    // GNOME's mutter), and places one apart beside it where there is room
    // (mutter) or overlapping it least (KWin).
    QWidget *board = Owner ? Owner->window() : nullptr;
    if (DesktopTiles() && board && parentWidget() != board && !isVisible())
        setParent(board, (windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    // On the first show: never larger than the screen (a scaled one, say),
    // so that it floats whole with its title and its last row on it, and
    // beside the board where the screen has room, so that the board stays
    // in sight.
    ShowInFront(this);
    PlaceBesideOnFirstShow(this, board, NarrowestBesideTheBoard);
}

void THelpViewer::FollowLink(const QUrl &link)
{
    if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment()) {
        if (!Help.Topic(link.fragment())) {
            //: Help window notice: %1 the help file's path, %2 the name of a topic a link leads to.
            ShowNotice(tr("The help file %1 has no topic %2, which a link leads to.")
                           .arg(FilePath, Excerpt(link.fragment(), LongestQuote)));
            return;
        }
        ShowTopic(link.fragment(), true);
        return;
    }
    if (link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(link);
}

void THelpViewer::Back()
{
    if (Earlier.isEmpty())
        return;
    Later.prepend(Current);
    ShowTopic(Earlier.takeLast(), false);
}

void THelpViewer::Forward()
{
    if (Later.isEmpty())
        return;
    Earlier << Current;
    ShowTopic(Later.takeFirst(), false);
}

void THelpViewer::FindNext(bool backwards)
{
    const QTextCursor found = FindInTopic(Page->document(), FindText->text(), Page->textCursor(), backwards);
    if (!found.isNull())
        Page->setTextCursor(found);
    Page->ensureCursorVisible();
}

void THelpViewer::UpdateButtons()
{
    ContentsButton->setEnabled(Help.Topic(QStringLiteral("contents")) != nullptr);
    BackButton->setEnabled(!Earlier.isEmpty());
    ForwardButton->setEnabled(!Later.isEmpty());
}

void THelpViewer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && FindBar->isVisible()) {
        FindBar->hide();
        Page->setFocus();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Enter presses the button that has the keyboard, as Space does; a
    // tool button leaves Enter to its window.
    auto *button = qobject_cast<QAbstractButton *>(focusWidget());
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button && button->isEnabled()) {
        button->animateClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void THelpViewer::hideEvent(QHideEvent *event)
{
    const bool hadKeyboard = isActiveWindow() || !QApplication::activeWindow();
    QWidget::hideEvent(event);
    if (!hadKeyboard || IsMappingAgain(this))
        return;
    if (Caller && Caller->isVisible())
        GiveKeyboardTo(Caller);
    else if (Owner && Owner->isVisible())
        GiveKeyboardTo(Owner);
}
