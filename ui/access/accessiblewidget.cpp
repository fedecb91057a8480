// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "accessiblewidget.h"

#include "unshownwindows.h"

#include "screenplaces.h"

#include <QAbstractButton>
#include <QPushButton>

namespace {

// A push button as a screen reader knows it: named by its caption without
// the accelerator's mark, and pressed by its one action.
class TAccessibleButton : public TAccessibleWidget {
public:
    explicit TAccessibleButton(QPushButton *button) : TAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
            return QString(Button()->text()).remove(QLatin1Char('&'));
        return TAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = TAccessibleWidget::state();
        state.pressed = Button()->isDown();
        state.defaultButton = Button()->isDefault();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // The press answers the screen reader at once and the click follows,
    // as Qt's own buttons do: a click that opens a message box would
    // otherwise keep the screen reader waiting until the box closed.
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        const QKeySequence key = QKeySequence::mnemonic(Button()->text());
        if (action != pressAction() || key.isEmpty())
            return {};
        return {key.toString(QKeySequence::NativeText)};
    }

private:
    QPushButton *Button() const { return static_cast<QPushButton *>(widget()); }
};

QAccessibleInterface *WidgetFactory(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TSpeedButton") || className == QLatin1String("TBitBtn"))
        return new TAccessibleButton(static_cast<QPushButton *>(widget));
    if (className == QLatin1String("TForm"))
        return new TAccessibleWidget(widget, QAccessible::Dialog);
    if (className == QLatin1String("TGameForm") || className == QLatin1String("THelpViewer"))
        return new TAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleWidgets()
{
    static const bool installed = [] {
        InstallAccessibleFactory(WidgetFactory);
        QuietUnshownWindows();
        return true;
    }();
    Q_UNUSED(installed);
}
