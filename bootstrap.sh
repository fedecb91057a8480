#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Installs whatever a fresh Debian or Ubuntu machine lacks, builds Tallyroll,
# then either starts the game ("run") or runs every test ("test").
set -eu

cd "$(dirname "$0")"

packages="cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev \
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
    at-spi2-core dbus-x11 python3-gi gir1.2-atspi-2.0 \
    xvfb xauth openbox xdotool x11-utils imagemagick fonts-dejavu-core clang-format \
    pkg-config libxcb1-dev desktop-file-utils appstream lintian dpkg-dev"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $package"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update
    # shellcheck disable=SC2086 # the package list is meant to split
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi

case "${1:-}" in
    run) exec make run ;;
    test) exec make test ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
