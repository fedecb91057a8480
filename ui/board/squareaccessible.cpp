// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "squareaccessible.h"

#include "squarepanel.h"

#include "access/accessiblewidget.h"

#include <QCoreApplication>

namespace {

const QString ClaimAction = QStringLiteral("Claim");

class TSquareAccessible : public TAccessibleWidget {
public:
    explicit TSquareAccessible(TSquarePanel *square) : TAccessibleWidget(square, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = TAccessibleWidget::state();
        state.focusable = true;
        state.focused = Square()->HasCursor() && Square()->window()->isActiveWindow();
        return state;
    }

    // The tooltip repeats the name; a screen reader would say it twice.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Description ? QString() : TAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {ClaimAction}; }

    QString localizedActionName(const QString &action) const override
    {
        //: A square's one action, as a screen reader offers it: claim the square.
        return action == ClaimAction ? QCoreApplication::translate("TSquarePanel", "Claim") : QString();
    }

    QString localizedActionDescription(const QString &action) const override
    {
        //: What the Claim action of a square does, for a screen reader.
        return action == ClaimAction
                   ? QCoreApplication::translate("TSquarePanel", "Claims the square, as a click on it does.")
                   : QString();
    }

    // Answers the screen reader at once; the claim follows, and with it
    // any message box, which would otherwise keep the reader waiting.
    void doAction(const QString &action) override
    {
        if (action == ClaimAction)
            QMetaObject::invokeMethod(Square(), &TSquarePanel::Press, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TSquarePanel *Square() const { return static_cast<TSquarePanel *>(widget()); }
};

} // namespace

QAccessibleInterface *MakeSquareAccessible(QWidget *square)
{
    return new TSquareAccessible(static_cast<TSquarePanel *>(square));
}
