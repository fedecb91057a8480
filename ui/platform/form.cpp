// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "form.h"

#include "formfont.h"
#include "placement.h"

#include <QAbstractButton>
#include <QShowEvent>

TForm::TForm(QWidget *parent, TBorder border) : QDialog(parent)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (border == TBorder::DialogWithSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setFont(FormFont());
    setBackgroundRole(QPalette::Button);
}

void TForm::reject()
{
    if (CancelButton)
        CancelButton->click();
    else
        hide();
}

bool TForm::event(QEvent *event)
{
    // The stored layout sets the size after this base is made; it becomes
    // fixed before the form is first laid out or shown.
    if (event->type() == QEvent::Polish)
        setFixedSize(size());
    return QDialog::event(event);
}

void TForm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        FormShow();
        CentreOnFirstShow(this);
    }
    QDialog::showEvent(event);
}
