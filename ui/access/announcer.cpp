// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "announcer.h"

#include "accessiblewidget.h"

namespace {

class TNotice : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// The notice's text. Screen readers speak a notice's name and the labels
// inside it, but keep only the labels in their list of notices, for
// "repeat the last notification": the sentence stands in a label, and the
// notice itself goes unnamed.
class TNoticeText : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

} // namespace

TAnnouncer::TAnnouncer(QWidget *parent) : QWidget(parent)
{
    RegisterAccessibleRole(staticMetaObject, QAccessible::StatusBar);
    RegisterAccessibleRole(TNotice::staticMetaObject, QAccessible::Notification);
    RegisterAccessibleRole(TNoticeText::staticMetaObject, QAccessible::StaticText);
    Notice = new TNotice(this);
    Text = new TNoticeText(Notice);
    for (QWidget *part : {static_cast<QWidget *>(this), Notice, Text}) {
        part->setFocusPolicy(Qt::NoFocus);
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        part->setGeometry(0, 0, 0, 0);
    }
    Notice->hide();
}

void TAnnouncer::hideEvent(QHideEvent *event)
{
    // Hidden by its own hand, the notice stays hidden when the window is
    // shown again, instead of saying its old sentence once more.
    Notice->hide();
    QWidget::hideEvent(event);
}

void TAnnouncer::Say(const QString &sentence)
{
    Notice->hide();
    Text->setAccessibleName(sentence);
    Notice->show();
}

QString TAnnouncer::LastSaid() const
{
    return Text->accessibleName();
}

#include "announcer.moc"
