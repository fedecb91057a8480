// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "x11window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The X connection, or null on another platform.
xcb_connection_t *Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    // The second argument 0 lets the server create the atom if it does not exist yet; the call
    // waits for the reply, and a failed reply yields XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

} // namespace

std::optional<QRect> ServerGeometry(const QWidget *window)
{
    xcb_connection_t *connection = Connection();
    // winId() would create a native window for a widget that has none, so an uncreated window
    // gives nothing instead.
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // The geometry reply gives the size and the root, but its x and y are relative to the parent,
    // which may be the window manager's frame.
    xcb_get_geometry_reply_t *size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (!size)
        return std::nullopt;
    const xcb_window_t root = size->root;
    const QSize extent(size->width, size->height);
    free(size);
    xcb_translate_coordinates_reply_t *place =
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
    // The first reply is already freed, so failing here leaks nothing.
    if (!place)
        return std::nullopt;
    const QRect geometry(QPoint(place->dst_x, place->dst_y), extent);
    free(place);
    return geometry;
}

void SetDialogDecorations(QWidget *dialog, bool closeButton)
{
    xcb_connection_t *connection = Connection();
    if (!connection || !dialog)
        return;
    // The Motif window manager hints: flags, functions, decorations, input
    // mode, status.
    enum : uint32_t { HintFunctions = 1, HintDecorations = 2 };
    enum : uint32_t { FunctionMove = 4, FunctionClose = 32 };
    enum : uint32_t { DecorBorder = 2, DecorTitle = 8, DecorMenu = 16 };
    // For example, with `closeButton` functions are 4 | 32 = 36 and decorations 2 | 8 | 16 = 26;
    // without it they are 4 and 10.
    const uint32_t hints[5] = {HintFunctions | HintDecorations, FunctionMove | (closeButton ? FunctionClose : 0u),
                               DecorBorder | DecorTitle | (closeButton ? DecorMenu : 0u), 0, 0};
    const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
    // The property's type is the hints atom itself: five 32-bit items, replacing any hints already
    // set.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(dialog->winId()), motif, motif, 32,
                        5, hints);
    // Flushed so the request reaches the server now, not at Qt's next flush.
    xcb_flush(connection);
}

void RenewTransientLink(QWidget *dialog)
{
    xcb_connection_t *connection = Connection();
    if (!connection || !dialog || !dialog->isVisible())
        return;
    const QWindow *window = dialog->windowHandle();
    const QWindow *owner = window ? window->transientParent() : nullptr;
    if (!owner)
        return;
    const auto ownerId = static_cast<xcb_window_t>(owner->winId());
    // Written even when the owner has not changed: one 32-bit item of type WINDOW holding the
    // owner's id.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}
