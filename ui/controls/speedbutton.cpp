// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "speedbutton.h"

#include "accessiblebutton.h"
#include "mnemonic.h"

#include "access/accessiblewidget.h"

TSpeedButton::TSpeedButton(QWidget *parent) : QPushButton(parent)
{
    RegisterAccessible(staticMetaObject, MakeAccessibleButton);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

bool TSpeedButton::event(QEvent *event)
{
    // When ClickOnMnemonic returns true the event counts as handled and QPushButton never sees it;
    // any other event gets the button's usual handling.
    return ClickOnMnemonic(this, event) || QPushButton::event(event);
}
