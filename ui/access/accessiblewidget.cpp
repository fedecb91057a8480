// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "accessiblewidget.h"

#include "unshownwindows.h"

#include "screenplaces.h"

#include <QAbstractButton>
#include <QHash>

#include <functional>

namespace {

using TMakers = QHash<QByteArray, std::function<QAccessibleInterface *(QWidget *)>>;

TMakers &Makers()
{
    static TMakers makers;
    return makers;
}

// Qt asks for the object's own class first and then for each base class.
QAccessibleInterface *RegisteredFactory(const QString &className, QObject *object)
{
    // Makers take a QWidget, so any object that is not a widget gets no interface from this
    // factory.
    if (!object->isWidgetType())
        return nullptr;
    const auto maker = Makers().constFind(className.toLatin1());
    // A null answer lets Qt try the next base class, which is how a class with no registration of
    // its own gets its base's maker.
    return maker == Makers().constEnd() ? nullptr : (*maker)(static_cast<QWidget *>(object));
}

} // namespace

TAccessiblePressable::TAccessiblePressable(QAbstractButton *button, QAccessible::Role role)
    : TAccessibleWidget(button, role)
{
}

QString TAccessiblePressable::text(QAccessible::Text t) const
{
    // Only the Name falls back to the caption without its accelerator marks, so "&Roll" reads
    // "Roll"; a name that was set, and every other text, come from the base class.
    if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
        return QString(Button()->text()).remove(QLatin1Char('&'));
    return TAccessibleWidget::text(t);
}

QStringList TAccessiblePressable::actionNames() const
{
    return {pressAction()};
}

void TAccessiblePressable::doAction(const QString &action)
{
    if (action == pressAction())
        QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
}

QAbstractButton *TAccessiblePressable::Button() const
{
    return static_cast<QAbstractButton *>(widget());
}

void RegisterAccessible(const QMetaObject &type, TAccessibleMaker make)
{
    // Installing first means the factory is in place before any class's maker can be asked for.
    InstallAccessibleWidgets();
    if (!Makers().contains(type.className()))
        Makers().insert(type.className(), make);
}

void RegisterAccessibleRole(const QMetaObject &type, QAccessible::Role role)
{
    InstallAccessibleWidgets();
    if (!Makers().contains(type.className()))
        Makers().insert(type.className(), [role](QWidget *widget) { return new TAccessibleWidget(widget, role); });
}

void InstallAccessibleWidgets()
{
    // A static local is initialised only once, so the factories are installed on the first call
    // and later calls find the work done.
    [[maybe_unused]] static const bool installed = [] {
        InstallAccessibleFactory(RegisteredFactory);
        QuietUnshownWindows();
        return true;
    }();
}
