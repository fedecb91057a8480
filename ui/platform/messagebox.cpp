// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

QMessageBox *NewBox(QWidget *parent, const QString &text)
{
    auto *box =
        new QMessageBox(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::NoButton, parent);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    return box;
}

// Runs the box and gives the keyboard back to the window that asked, so
// that its focus is where it was, whatever the desktop activates next.
void Run(QMessageBox *box)
{
    const QPointer<QWidget> asking = QApplication::activeWindow();
    box->exec();
    if (asking && asking->isVisible())
        asking->activateWindow();
}

} // namespace

void ShowMessage(QWidget *parent, const QString &text)
{
    QScopedPointer<QMessageBox> box(NewBox(parent, text));
    QPushButton *ok = box->addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    Run(box.get());
}

bool AskYesNo(QWidget *parent, const QString &question)
{
    QScopedPointer<QMessageBox> box(NewBox(parent, question));
    QPushButton *yes = box->addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    Run(box.get());
    return box->clickedButton() == yes;
}

void ShowApplicationError(const QString &error)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), error, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
