// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "messagebox.h"

#include "desktop/activation.h"
#include "desktop/ownframe.h"
#include "desktop/wayland.h"
#include "drawing/drawnicon.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace {

// The information sign, drawn on a 32 x 32 grid: a blue disc with a white "i".
void DrawInformationSign(QPainter &painter, const QRectF &target)
{
    constexpr qreal Grid = 32;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / Grid, target.height() / Grid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(21, 101, 192));
    painter.drawEllipse(QRectF(1, 1, 30, 30));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(13.5, 6, 5, 5));
    painter.drawRoundedRect(QRectF(13.5, 13, 5, 13), 1, 1);
    painter.restore();
}

QString Caption(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Question:
        //: Caption of the box that asks a question to answer Yes or No ("Was
        //: the challenge successful?").
        return QCoreApplication::translate("MessageBox", "Information", "a question");
    case TMessageKind::StateReport:
        //: Caption of the box that F2 opens: the state of the game (the
        //: dice, whose turn it is, the squares each player holds).
        return QCoreApplication::translate("MessageBox", "Information", "the state of the game");
    case TMessageKind::Notice:
        break;
    }
    //: Caption of a box that tells why a move or an answer was refused
    //: ("You can only roll once per turn.").
    return QCoreApplication::translate("MessageBox", "Information", "a refused move");
}

QMessageBox *NewBox(QWidget *parent, const QString &text, TMessageKind kind)
{
    auto *box = new QMessageBox(QMessageBox::Information, Caption(kind), text, QMessageBox::NoButton, parent);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    // The style's sign is a small stored picture, blurred when it is
    // stretched for a scaled screen; this one is drawn for the screen's own
    // pixels. The box keeps its Information kind for whoever reads it out.
    if (auto *sign = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"))) {
        const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        sign->setPixmap(DrawnIcon(DrawInformationSign).pixmap(QSize(size, size), box->devicePixelRatio()));
    }
    DrawOwnFrame(box, TFrameButtons::Close);
    return box;
}

// Runs the box and gives the keyboard back to the window that asked, so
// that its focus is where it was, whatever the desktop activates next.
void Run(QMessageBox *box)
{
    const QPointer<QWidget> asking = QApplication::activeWindow();
    if (OnWayland()) {
        // Not exec(): a dialog in exec() ends when it is hidden, and on
        // Wayland the box is hidden and shown again to bring it back in
        // front (PassKeyboardToModalBoxes). Modal all the same.
        QEventLoop loop;
        QObject::connect(box, &QDialog::finished, &loop, &QEventLoop::quit);
        box->show();
        loop.exec(QEventLoop::DialogExec);
    } else {
        box->exec();
    }
    if (asking && asking->isVisible())
        GiveKeyboardTo(asking);
}

} // namespace

void ShowMessage(QWidget *parent, const QString &text, TMessageKind kind)
{
    QScopedPointer<QMessageBox> box(NewBox(parent, text, kind));
    //: A message box's only button.
    QPushButton *ok = box->addButton(QCoreApplication::translate("MessageBox", "&OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    Run(box.get());
}

bool AskYesNo(QWidget *parent, const QString &question, const QString &spokenContext)
{
    QScopedPointer<QMessageBox> box(NewBox(parent, question, TMessageKind::Question));
    if (!spokenContext.isEmpty())
        box->setAccessibleName(spokenContext);
    //: A message box's button; its accelerator must differ from "&No"'s.
    QPushButton *yes = box->addButton(QCoreApplication::translate("MessageBox", "&Yes"), QMessageBox::YesRole);
    //: A message box's button; its accelerator must differ from "&Yes"'s.
    QPushButton *no = box->addButton(QCoreApplication::translate("MessageBox", "&No"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    Run(box.get());
    return box->clickedButton() == yes;
}

void ShowApplicationError(const QString &error)
{
    //: Caption of the box that reports a failure while the game starts.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("MessageBox", "Application Error"), error,
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    DrawOwnFrame(&box, TFrameButtons::Close);
    box.exec();
}
