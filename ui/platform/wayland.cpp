// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "wayland.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef TALLYROLL_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstring>
#endif

namespace {

// Set only while MapAgain hides and shows a window, so IsMappingAgain lets the window's own show
// and hide handlers tell this from a real close.
const char *const MappingAgainProperty = "tallyrollMappingAgain";

} // namespace

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool FramesAreOurs()
{
#ifdef TALLYROLL_WAYLAND_CLIENT
    // The static is filled on the first call only; every later call returns the cached answer.
    static const bool ours = [] {
        if (!OnWayland())
            return false;
        // Asked on a connection of our own, once: Qt does not tell. A
        // compositor that offers server-side decorations draws the frames.
        wl_display *display = wl_display_connect(nullptr);
        if (!display)
            return false;
        bool serverDecorates = false;
        // The global callback sets the flag when the compositor advertises the decoration manager;
        // removals are ignored.
        static const wl_registry_listener listener = {
            [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
                if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                    *static_cast<bool *>(data) = true;
            },
            [](void *, wl_registry *, uint32_t) {},
        };
        wl_registry *registry = wl_display_get_registry(display);
        wl_registry_add_listener(registry, &listener, &serverDecorates);
        // The roundtrip waits until the compositor has listed all its globals; on error the answer
        // counts as unknown and frames are left to others.
        const bool answered = wl_display_roundtrip(display) >= 0;
        wl_registry_destroy(registry);
        wl_display_disconnect(display);
        return answered && !serverDecorates;
    }();
    return ours;
#else
    return false;
#endif
}

void MapAgain(QWidget *window)
{
    // Skipped when the window already has the keyboard, and while a remap is under way, so a show
    // handler that calls back here does not recurse.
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
    // Connected to qApp, so it lasts as long as the application; call once.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *focus) {
        QWidget *modal = QApplication::activeModalWidget();
        // Ignores focus leaving the application (null) and focus already on the modal box.
        if (!focus || !modal || !modal->isVisible() || focus == modal->windowHandle())
            return;
        // After the compositor has finished handing the keyboard over.
        const QPointer<QWidget> box = modal;
        // The timer is tied to the box and is dropped if the box is destroyed; the box is checked
        // again because another modal may have taken its place.
        QTimer::singleShot(0, box, [box] {
            if (box && box == QApplication::activeModalWidget())
                MapAgain(box);
        });
    });
}
