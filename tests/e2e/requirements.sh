# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Sourced by every real-program test, before it starts anything: the one
# policy for a program the machine lacks. The test says which program is
# missing and which Debian package brings it, and is skipped (status 77,
# which CTest counts as skipped for every end-to-end test). In CI (CI set)
# the same is a failure: bootstrap.sh installs every package the tests
# use, so a missing one there is a fault of the setup, not of the machine.

skip() { echo "SKIP: $*"; exit 77; }

# Skips the test, or fails it in CI, saying what is missing and how to
# install it.
missing() { # what package
    if [ -n "${CI:-}" ]; then
        echo "FAIL: $1 (Debian package $2), which bootstrap.sh installs" >&2
        exit 1
    fi
    skip "$1 (Debian package $2; ./bootstrap.sh test installs it)"
}

need_tool() { # tool package
    command -v "$1" >/dev/null || missing "$1 is not installed" "$2"
}

# What xdisplay.sh needs: the display, its window manager, and the tools
# that drive and read the windows and take the picture of a failure.
need_display_tools() {
    need_tool Xvfb xvfb
    need_tool "${window_manager:-openbox}" "${window_manager:-openbox}"
    need_tool xdotool xdotool
    need_tool xprop x11-utils
    need_tool xwininfo x11-utils
    need_tool import imagemagick
}

# What a11ysession.sh needs: a session bus, the accessibility bus, and
# Python's AT-SPI bindings for the listeners.
need_a11y_tools() {
    need_tool dbus-daemon dbus-x11
    [ -x /usr/libexec/at-spi-bus-launcher ] || missing "the accessibility bus is not installed" at-spi2-core
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
        missing "Python's AT-SPI bindings are not installed" "python3-gi gir1.2-atspi-2.0"
}

require_qt_wayland_plugin() {
    [ -e "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqwayland-generic.so" ] ||
        missing "Qt's Wayland plugin is not installed" qt6-wayland
}
