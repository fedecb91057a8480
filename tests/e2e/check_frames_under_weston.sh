#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# The board natively under weston, a Wayland compositor that leaves the
# windows' frames to the program: the board carries the program's own
# frame, not the one Qt draws (which adds a border of its own on each side
# and a maximise button), so on the compositor's picture the board is
# exactly as wide as its client area and is edged by the program's line.
# Leaves the picture in the screenshot folder. Skipped without weston or
# Qt's Wayland plugin (requirements.sh). Its waits, weston's start and the
# splash's going, add up to a fifth of its time limit on an idle machine,
# so that a fault fails with its message and picture even when the load
# stretches them several times.
#
#   check_frames_under_weston.sh <tallyroll> <screenshot folder>
set -uo pipefail

program=$1
shots=$2
mkdir -p "$shots"

source "$(dirname "$0")/requirements.sh"
need_tool weston weston
need_tool weston-screenshooter weston
need_tool convert imagemagick
need_tool qtpaths6 qt6-base-dev-tools
require_qt_wayland_plugin
source "$(dirname "$0")/patience.sh"
source "$(dirname "$0")/westonconfig.sh"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/shot.png" ] && cp "$work/shot.png" "$shots/weston-failure.png"
    tail -5 "$work/weston.log" >&2
    exit 1
}

background='#204060'
write_weston_config "$work/weston.ini" "${background#\#}" false
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# --debug lets the screenshot client take pictures; pixman draws them.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --debug \
    --config="$work/weston.ini" --socket=tallyroll-test >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for "$(patience 10)" test -S "$XDG_RUNTIME_DIR/tallyroll-test" || fail "weston did not start"
export WAYLAND_DISPLAY=tallyroll-test QT_QPA_PLATFORM=wayland
unset DISPLAY

"$program" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)

# A picture of the screen, and the box round everything that is not the
# background: "width height left top".
shoot() {
    (cd "$work" && rm -f wayland-screenshot-*.png && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$work"/wayland-screenshot-*.png "$work/shot.png" 2>/dev/null
}
windows_box() {
    convert "$work/shot.png" -fill black +opaque "$background" -fill white -opaque "$background" -negate \
        -format '%@' info: 2>/dev/null | tr 'x+' '  '
}
# Once the splash has gone (five to seven seconds after the start), the
# board alone is on the screen. A game that has ended will show nothing
# more: that ends the wait at once.
deadline=$((SECONDS + $(patience 15)))
while :; do
    shoot || fail "weston took no picture"
    read -r width height left top < <(windows_box)
    [ "${width:-0}" -ne 426 ] && [ "$SECONDS" -lt "$deadline" ] || break
    our_running_child "$game" || fail "the game ended: $(tail -3 "$work/game.log")"
    sleep 0.5 # a picture every half second is enough, and costs the machine less
done
cp "$work/shot.png" "$shots/weston-frames.png"
[ "${width:-0}" -eq 426 ] ||
    fail "the board is ${width:-no} pixels wide on the screen, not 426: a frame that is not the program's"
# The program's line runs along the board's top edge.
edge=$(convert "$work/shot.png" -crop "${width}x1+${left}+${top}" +repage -unique-colors -format '%w' info:)
[ "$edge" -eq 1 ] || fail "the board's top edge is in $edge colours, not the one of the program's line"
echo "PASS: under weston the board has the program's own frame"
