// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
//
// Starts a program and reports, as they happen, the X windows it maps and
// unmaps, with the time since the start, so that tests and benchmarks can
// tell which window appeared first and how soon. With no window manager the
// top-level windows are the children of the root window; under one they are
// watched from their creation, wherever the manager puts them.
//
//   mapwatch [-t seconds] [-e name] program [arguments...]
//
// Each line: "start <pid>" first, then "map <ms> <id> <width>x<height>+<x>+<y> <name>", "unmap <ms>
// <id> <name>", and last "exit <ms> <status> <peak resident KiB>". The
// program is ended (SIGTERM) if it is still running after the time limit,
// and, with -e, as soon as a window of that name is mapped: a benchmark then
// waits for mapwatch alone instead of polling its output while the program
// starts.
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string NameOf(xcb_connection_t *x, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(x, cookie, nullptr);
    std::string name;
    if (reply) {
        name.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return name;
}

void Watch(xcb_connection_t *x, xcb_window_t window)
{
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
}

} // namespace

int main(int argc, char *argv[])
{
    double limitSeconds = 60;
    const char *endAt = nullptr;
    int first = 1;
    for (;;) {
        if (first + 1 < argc && std::strcmp(argv[first], "-t") == 0)
            limitSeconds = std::atof(argv[first + 1]);
        else if (first + 1 < argc && std::strcmp(argv[first], "-e") == 0)
            endAt = argv[first + 1];
        else
            break;
        first += 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: mapwatch [-t seconds] [-e name] program [arguments...]\n");
        return 2;
    }
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootMask);
    xcb_discard_reply(x, xcb_get_input_focus(x).sequence);
    xcb_flush(x);

    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror("mapwatch: exec");
        _exit(127);
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("start %d\n", static_cast<int>(child));

    std::map<xcb_window_t, std::string> names;
    std::map<xcb_window_t, bool> shown;
    int status = 0;
    rusage usage{};
    bool terminated = false;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (wait4(child, &status, WNOHANG, &usage) != child) {
        if (!terminated && NowMs() - start > limitSeconds * 1000) {
            kill(child, SIGTERM);
            terminated = true;
        }
        poll(&fd, 1, 5);
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const double at = NowMs() - start;
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                Watch(x, created->window);
                break;
            }
            case XCB_MAP_NOTIFY: {
                // A window may be reported twice, through the root window and
                // through its own events: the first report counts.
                const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
                const std::string name = NameOf(x, window);
                if (name.empty() || shown[window])
                    break; // a window manager's frame, or already reported
                shown[window] = true;
                names[window] = name;
                xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
                xcb_translate_coordinates_reply_t *place =
                    xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, root, 0, 0), nullptr);
                std::printf("map %.1f 0x%x %dx%d+%d+%d %s\n", at, window, geometry ? geometry->width : 0,
                            geometry ? geometry->height : 0, place ? place->dst_x : 0, place ? place->dst_y : 0,
                            name.c_str());
                std::free(geometry);
                std::free(place);
                if (endAt && name == endAt && !terminated) {
                    kill(child, SIGTERM);
                    terminated = true;
                }
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const xcb_window_t window = reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window;
                if (!shown[window])
                    break;
                shown[window] = false;
                std::printf("unmap %.1f 0x%x %s\n", at, window, names[window].c_str());
                break;
            }
            default:
                break;
            }
            std::free(event);
        }
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("exit %.1f %d %ld\n", NowMs() - start, code, usage.ru_maxrss);
    xcb_disconnect(x);
    return 0;
}
