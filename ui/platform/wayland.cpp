// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "wayland.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

const char *const MappingAgainProperty = "tallyrollMappingAgain";

} // namespace

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void MapAgain(QWidget *window)
{
    if (!OnWayland() || !window->isVisible() || window->isActiveWindow() || IsMappingAgain(window))
        return;
    window->setProperty(MappingAgainProperty, true);
    window->hide();
    window->show();
    window->setProperty(MappingAgainProperty, false);
}

bool IsMappingAgain(const QWidget *window)
{
    return window->property(MappingAgainProperty).toBool();
}

void PassKeyboardToModalBoxes()
{
    if (!OnWayland())
        return;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *focus) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!focus || !modal || !modal->isVisible() || focus == modal->windowHandle())
            return;
        // After the compositor has finished handing the keyboard over.
        const QPointer<QWidget> box = modal;
        QTimer::singleShot(0, box, [box] {
            if (box && box == QApplication::activeModalWidget())
                MapAgain(box);
        });
    });
}
