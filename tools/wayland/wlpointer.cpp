// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
//
// A pointer for tests under a wlroots compositor (sway): it adds a virtual
// pointer to the compositor's seat and moves and clicks it as told on its
// standard input, one command a line, until the input ends:
//
//   move X Y     puts the pointer at X, Y of the whole output layout
//   press        presses the left button
//   release      releases it
//   click        presses and releases it
//
// Each command has reached the compositor before the next one is read.
//
//   wlpointer WIDTH HEIGHT   (the size of the output layout)
#include "virtual-pointer-client.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include <linux/input-event-codes.h>
#include <time.h>
#include <unistd.h>

namespace {

wl_seat *Seat = nullptr;
zwlr_virtual_pointer_manager_v1 *Manager = nullptr;

void Announced(void *, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !Seat)
        Seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        Manager = static_cast<zwlr_virtual_pointer_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void Removed(void *, wl_registry *, uint32_t) {}

const wl_registry_listener RegistryListener = {Announced, Removed};

uint32_t Milliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const auto width = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const auto height = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wlpointer: cannot connect to the Wayland compositor\n");
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, nullptr);
    wl_display_roundtrip(display);
    if (!Manager) {
        std::fprintf(stderr, "wlpointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    zwlr_virtual_pointer_v1 *pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(Manager, Seat);
    wl_display_roundtrip(display);

    const auto button = [&](bool down) {
        zwlr_virtual_pointer_v1_button(pointer, Milliseconds(), BTN_LEFT,
                                       down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(pointer);
    };
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "move") {
            uint32_t x = 0;
            uint32_t y = 0;
            words >> x >> y;
            zwlr_virtual_pointer_v1_motion_absolute(pointer, Milliseconds(), x, y, width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "press" || command == "release") {
            button(command == "press");
        } else if (command == "click") {
            button(true);
            wl_display_roundtrip(display);
            // Apart in time, as a hand's press and release are.
            usleep(50000);
            button(false);
        } else if (!command.empty()) {
            std::fprintf(stderr, "wlpointer: unknown command %s\n", command.c_str());
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "wlpointer: the compositor went away\n");
            return 1;
        }
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
