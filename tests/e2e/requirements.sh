# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Sourced by the tests that need programs a machine may not have: each says
# what is missing and is skipped (status 77), never failed.

skip() { echo "SKIP: $*"; exit 77; }

require_tools() { # tool...
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
}

require_qt_wayland_plugin() {
    [ -e "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqwayland-generic.so" ] ||
        skip "Qt's Wayland plugin is not installed (Debian package qt6-wayland)"
}
