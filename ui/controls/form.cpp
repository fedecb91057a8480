// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "form.h"

#include "access/accessiblewidget.h"
#include "desktop/activation.h"
#include "desktop/ownframe.h"
#include "desktop/placement.h"
#include "desktop/wayland.h"
#include "desktop/x11window.h"
#include "drawing/formfont.h"
#include "drawing/pixelgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QShowEvent>

namespace {

Qt::WindowFlags FlagsOf(TForm::TBorder border)
{
    switch (border) {
    case TForm::TBorder::Dialog:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case TForm::TBorder::DialogWithSystemMenu:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
               | Qt::WindowCloseButtonHint;
    case TForm::TBorder::Popup:
        // Not Qt::Popup, which would grab the keyboard and the mouse.
        return Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    }
    return Qt::Dialog;
}

} // namespace

TForm::TForm(QWidget *parent, TBorder border) : QDialog(parent), Border(border)
{
    RegisterAccessibleRole(staticMetaObject, QAccessible::Dialog);
    setWindowFlags(FlagsOf(border));
    // Only the main window's close ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (border == TBorder::Popup) {
        // A pop-up sets its own fonts; choosing the form font costs time
        // that a splash window, the first thing shown, cannot spare.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
    } else {
        setFont(FormFont());
    }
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
    if (event->type() == QEvent::Polish) {
        if (Border != TBorder::Popup)
            DrawOwnFrame(this, Border == TBorder::DialogWithSystemMenu ? TFrameButtons::Close : TFrameButtons::None);
        setFixedSize(size());
    }
    return QDialog::event(event);
}

void TForm::showEvent(QShowEvent *event)
{
    if (Border != TBorder::Popup)
        SetDialogDecorations(this, Border == TBorder::DialogWithSystemMenu);
    if (!event->spontaneous() && !IsMappingAgain(this)) {
        FormShow();
        CentreOnFirstShow(this);
    }
    QDialog::showEvent(event);
}

void TForm::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The keyboard goes back to the window the form stands over, however
    // the form was closed; not every desktop gives it back by itself.
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (Border != TBorder::Popup && !event->spontaneous() && !IsMappingAgain(this) && owner && owner->isVisible()
        && (isActiveWindow() || !QApplication::activeWindow()))
        GiveKeyboardTo(owner);
}

void TForm::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (Border != TBorder::Popup)
        return;
    // The thin border.
    QPainter painter(this);
    TPixelGrid(painter).Outline(rect(), palette().color(QPalette::WindowText));
}
