// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "unshownwindows.h"

#include <QAccessible>
#include <QWidget>

namespace {

bool InUnshownWindow(const QAccessibleEvent *event)
{
    if (event->type() != QAccessible::NameChanged && event->type() != QAccessible::DescriptionChanged)
        return false;
    const QObject *object = event->object();
    if (!object || !object->isWidgetType())
        return false;
    // A window is made on the screen when it is first shown.
    return !static_cast<const QWidget *>(object)->window()->testAttribute(Qt::WA_WState_Created);
}

void Filter(QAccessibleEvent *event)
{
    if (InUnshownWindow(event))
        return;
    // Qt's own way on: the screen-reader bridge, reached with no handler.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Filter);
}

} // namespace

void QuietUnshownWindows()
{
    QAccessible::installUpdateHandler(Filter);
}
