// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "transientlink.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

void RenewTransientLink(QWidget *dialog)
{
    // Only X11 has the WM_TRANSIENT_FOR property, and a hidden dialog is left alone.
    if (!dialog || !dialog->isVisible() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const QWindow *window = dialog->windowHandle();
    const QWindow *owner = window ? window->transientParent() : nullptr;
    // Nothing is written without an X connection and a transient parent to name.
    if (!connection || !owner)
        return;
    const auto ownerId = static_cast<xcb_window_t>(owner->winId());
    // Replaces the property with the owner's id, one 32-bit window value, and the flush sends it
    // now rather than at the next request.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}
