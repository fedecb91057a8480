// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "accessiblebutton.h"

#include "access/accessiblewidget.h"

#include <QKeySequence>
#include <QPushButton>

namespace {

// Adds the held-down look and the default-button mark to the state the base reports, and gives the
// press action its accelerator key.
class TAccessibleButton : public TAccessiblePressable {
public:
    explicit TAccessibleButton(QPushButton *button) : TAccessiblePressable(button, QAccessible::PushButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = TAccessiblePressable::state();
        state.pressed = Button()->isDown();
        state.defaultButton = PushButton()->isDefault();
        return state;
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        // For a caption such as "&Yes" this is Alt+Y; a caption with no marked letter gives an
        // empty sequence.
        const QKeySequence key = QKeySequence::mnemonic(Button()->text());
        // Only the press action has a binding, and only when the caption marks a letter.
        if (action != pressAction() || key.isEmpty())
            return {};
        return {key.toString(QKeySequence::NativeText)};
    }

private:
    QPushButton *PushButton() const { return static_cast<QPushButton *>(widget()); }
};

} // namespace

QAccessibleInterface *MakeAccessibleButton(QWidget *button)
{
    // The cast is unchecked, so callers must pass a QPushButton.
    return new TAccessibleButton(static_cast<QPushButton *>(button));
}
