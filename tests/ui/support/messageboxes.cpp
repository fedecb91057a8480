// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace {

// The offscreen platform warns about every dialog's size hints; the warning
// says nothing about the program and buries real failures.
QtMessageHandler PreviousHandler = nullptr;

void DropPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    PreviousHandler(type, context, message);
}

} // namespace

TMessageBoxes::TMessageBoxes()
{
    if (!PreviousHandler)
        PreviousHandler = qInstallMessageHandler(DropPlatformNoise);
    Timer.setInterval(1);
    connect(&Timer, &QTimer::timeout, this, &TMessageBoxes::Poll);
    Timer.start();
}

QStringList TMessageBoxes::Texts() const
{
    QStringList texts;
    for (const TBox &box : Shown)
        texts << box.Text;
    return texts;
}

void TMessageBoxes::Poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);
    // Answer only once the box has the keyboard, as a player would.
    (void)QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 2000);

    TBox seen;
    seen.Title = box->windowTitle();
    seen.Text = box->text();
    seen.InformationIcon = box->icon() == QMessageBox::Information;
    if (auto *sign = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        seen.Sign = sign->grab().toImage();
    for (QAbstractButton *button : box->buttons()) {
        seen.Buttons << button->text();
        if (box->focusWidget() == button)
            seen.FocusedButton = button->text();
    }
    Shown << seen;

    // Keys typed into the box before it is answered: letters, or one key
    // pressed where the keyboard focus is.
    while (
        !Answers.isEmpty()
        && (Answers.first().startsWith(QLatin1String("Type:")) || Answers.first().startsWith(QLatin1String("Key:")))) {
        const QString keys = Answers.takeFirst();
        if (keys.startsWith(QLatin1String("Type:"))) {
            QTest::keyClicks(box, keys.mid(5));
        } else {
            const QKeyCombination key = QKeySequence(keys.mid(4))[0];
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        }
    }
    const QString answer = Answers.isEmpty() ? QStringLiteral("Esc") : Answers.takeFirst();
    if (answer == QLatin1String("Enter")) {
        QTest::keyClick(box, Qt::Key_Return);
    } else if (answer == QLatin1String("Esc")) {
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (answer == QLatin1String("TitleBarClose")) {
        box->close();
    } else {
        // A button named in English is found in the language spoken too.
        const QString translated = QCoreApplication::translate("MessageBox", qPrintable(answer));
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == answer || button->text() == translated)
                button->click();
        }
    }
    // A letter presses its button with a short animation.
    (void)QTest::qWaitFor([box] { return !box->isVisible(); }, 1000);
    if (box->isVisible()) {
        // An answer the box did not take must not hang the test.
        box->done(QMessageBox::Cancel);
        Shown.last().Text += QStringLiteral(" [not answered by ") + answer + QStringLiteral("]");
    }
}
