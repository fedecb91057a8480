// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "helpkey.h"

#include "application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace {

class THelpKey : public QObject {
public:
    THelpKey(const TApplication &application, QObject *keeper) : QObject(keeper), Application(application)
    {
        setObjectName(Name);
    }

    static constexpr QLatin1StringView Name{"HelpKey"};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1
            || (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // The key reaches the focused control first and then its parents:
        // answer it once, where it first arrives.
        QWidget *first = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (watched != first || QApplication::activePopupWidget())
            return false;
        for (QWidget *widget = first; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
            if (const unsigned context = HelpContextOf(widget))
                return Application.HelpContext(context);
        }
        return false;
    }

private:
    const TApplication &Application;
};

} // namespace

unsigned HelpContextOf(const QWidget *widget)
{
    return widget->property("HelpContext").toUInt();
}

void InstallHelpKey(const TApplication &application, QObject *keeper)
{
    if (keeper->findChild<QObject *>(THelpKey::Name, Qt::FindDirectChildrenOnly))
        return;
    // Qt forgets the filter when the keeper takes it along.
    qApp->installEventFilter(new THelpKey(application, keeper));
}
