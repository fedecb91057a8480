#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Installs whatever a fresh Debian or Ubuntu machine lacks, builds Tallyroll,
# then either starts the game ("run") or runs every test ("test"). The run
# command needs and builds the game alone; the test command adds what the
# tests, the tools and the benchmarks need, and the help file fuzzer
# (clang, its libFuzzer and sanitizer runtimes, and llvm-symbolizer for
# readable reports).
set -eu

cd "$(dirname "$0")"

game_packages="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libwayland-dev \
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
test_packages="xvfb xauth openbox icewm xdotool xkbset x11-utils imagemagick fonts-dejavu-core clang-format \
    at-spi2-core dbus-x11 python3 python3-gi gir1.2-atspi-2.0 orca \
    desktop-file-utils appstream lintian dpkg-dev qt6-wayland sway wtype grim weston \
    mutter kwin-wayland kwin-style-breeze xwayland x11-xserver-utils iproute2 python3-pil \
    clang libclang-rt-14-dev llvm"

case "${1:-}" in
    run) packages=$game_packages ;;
    test) packages="$game_packages $test_packages" ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $package"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then
        sudo=""
    elif command -v sudo >/dev/null 2>&1; then
        sudo="sudo"
    else
        echo "$0: these packages are missing, and sudo is not here to install them:$missing" >&2
        echo "Install them as root, then run $0 $1 again:" >&2
        echo "    apt-get update && apt-get install -y --no-install-recommends$missing" >&2
        exit 1
    fi
    $sudo apt-get update
    # shellcheck disable=SC2086 # the package list is meant to split
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi

case "$1" in
    run) exec make run ;;
    test) exec make test ;;
esac
