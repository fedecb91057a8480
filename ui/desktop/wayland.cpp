// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "wayland.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef TALLYROLL_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstring>
#endif

namespace {

const char *const MappingAgainProperty = "tallyrollMappingAgain";

} // namespace

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

namespace {

// What the compositor offers, asked once on a connection of our own: Qt
// does not tell.
struct TCompositorOffers {
    bool Answered = false;
    bool ServerDecorations = false; // it draws the frames
    bool KdeFrames = false;         // KWin, which gives every window a minimise button
};

TCompositorOffers AskCompositor()
{
    TCompositorOffers offers;
#ifdef TALLYROLL_WAYLAND_CLIENT
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return offers;
    static const wl_registry_listener listener = {
        [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
            auto *found = static_cast<TCompositorOffers *>(data);
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                found->ServerDecorations = true;
            // The frame palettes are KWin's own; wlroots offers KDE's
            // older decoration protocol, but not these.
            if (std::strcmp(interface, "org_kde_kwin_server_decoration_palette_manager") == 0)
                found->KdeFrames = true;
        },
        [](void *, wl_registry *, uint32_t) {},
    };
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offers);
    offers.Answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
#endif
    return offers;
}

const TCompositorOffers &Offers()
{
    static const TCompositorOffers offers = OnWayland() ? AskCompositor() : TCompositorOffers();
    return offers;
}

} // namespace

bool FramesAreOurs()
{
    return Offers().Answered && !Offers().ServerDecorations;
}

bool DialogFramesAreOurs()
{
    return FramesAreOurs() || (Offers().Answered && Offers().ServerDecorations && Offers().KdeFrames);
}

bool DesktopTiles()
{
    return qEnvironmentVariableIsSet("SWAYSOCK") || qEnvironmentVariableIsSet("I3SOCK")
           || qEnvironmentVariableIsSet("HYPRLAND_INSTANCE_SIGNATURE");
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

namespace {

// On X11: a modal box minimised by the window manager takes the window it
// blocks down with it, so that the game is minimised as a whole and shown
// again as a whole, never a blocked board with its box out of sight.
class TMinimiseWithBox : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched == QApplication::activeModalWidget()) {
            auto *box = static_cast<QWidget *>(watched);
            QWidget *owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            // The whole chain of owners: a box over the challenge window
            // over the board.
            for (; box->isMinimized() && owner;
                 owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr) {
                if (!owner->isMinimized() && owner->isVisible())
                    owner->showMinimized();
            }
        }
        return false;
    }
};

} // namespace

void PassKeyboardToModalBoxes()
{
    [[maybe_unused]] static const bool installed = [] {
        if (!OnWayland()) {
            qApp->installEventFilter(new TMinimiseWithBox(qApp));
            return true;
        }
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
        return true;
    }();
}
