# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Sourced by the real-window tests: a private X display with a window
# manager, cleaned up on exit, and bounded waits that say what was missing.
# The caller sets $shots, the folder for a screenshot of a failure.

source "$(dirname "${BASH_SOURCE[0]}")/requirements.sh"
source "$(dirname "${BASH_SOURCE[0]}")/patience.sh"
need_display_tools

work=$(mktemp -d)
pids=()
cleanup() {
    stop_children "${pids[@]}"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/window-manager.log" ]; then
        echo "--- the window manager said:" >&2
        tail -5 "$work/window-manager.log" >&2
    fi
    import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}

export XDG_RUNTIME_DIR="$work"
# The program shows real X windows, whatever platform the caller's
# environment names for Qt.
export QT_QPA_PLATFORM=xcb

# The visible windows whose names match, one id a line; false when there
# is none. A search fails as a whole when a window vanishes while it walks
# the window tree (the window manager dropping a frame, say), so a failed
# search is tried again before it counts.
visible_windows() { # name
    local ids
    for _ in 1 2 3 4 5; do
        if ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null); then
            echo "$ids"
            return 0
        fi
        sleep 0.05
    done
    return 1
}
# True when no window of that name is visible, in two searches running.
no_window_named() { # name
    ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 &&
        sleep 0.05 && ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}
# The first visible window whose name matches, waiting for it as long as
# the machine's load allows (twenty seconds when idle).
window_named() {
    local id bound
    bound=$(patience 20)
    local deadline=$((SECONDS + bound))
    while [ "$SECONDS" -lt "$deadline" ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.05
    done
    fail "no window named $1 appeared (waited ${bound} s)"
}
# True when the window manager has given that window the keyboard.
has_keyboard() { # window
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}
# The frame the window manager put round a window: left, right, top, bottom.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9][0-9]*, [0-9]*, [0-9]*, [0-9]*' | tr -d ,
}
# True when the window manager has the window in that state (Normal or Iconic).
in_state() { # state window
    [ "$(xprop -id "$2" WM_STATE | awk '/window state:/ {print $3}')" = "$1" ]
}
# The window's absolute place and size (xdotool's own report is off by the
# window manager's frame).
geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
    HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
}

# A window manager names itself on the root window once it is in charge.
window_manager_in_charge() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A display of our own, 1024 x 768 or the size the caller names in
# $screen_size, and a window manager so that windows get the keyboard:
# openbox, or the one the caller names in $window_manager. Each gets a home
# of its own, so that no user's settings change what it does.
# False when either does not come up in the time the load allows (on a
# shared machine a display can be lost as it starts), so that a new one
# can be tried. Sets $xvfb and $wm to their processes.
xvfb=""
wm=""
start_display() {
    local number deadline
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    pids+=($xvfb)
    read -r -t "$(patience 10)" number <&"$displayfd" || return 1
    export DISPLAY=":$number"
    rm -rf "$work/home"
    mkdir "$work/home"
    HOME="$work/home" "${window_manager:-openbox}" >"$work/window-manager.log" 2>&1 &
    wm=$!
    pids+=($wm)
    deadline=$((SECONDS + $(patience 10)))
    until window_manager_in_charge; do
        our_running_child "$wm" && [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
for attempt in 1 2 3; do
    if start_display; then break; fi
    [ "$attempt" -lt 3 ] || fail "the display and its window manager did not start, three times"
    echo "The display or its window manager did not start; trying a new one." >&2
    for pid in "$xvfb" "$wm"; do
        if our_running_child "$pid"; then kill "$pid"; fi
    done
done
