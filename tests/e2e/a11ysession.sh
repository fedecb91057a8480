# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Sourced after xdisplay.sh by the tests that follow the game as a screen
# reader does: a private session bus with the accessibility bus a desktop
# session starts, both ended with the test.

need_a11y_tools

# The bus daemon runs as a job of the test's own, so that the cleanup,
# which ends only the test's own children, ends it too.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus-address" >"$work/bus.log" 2>&1 &
pids+=($!)
wait_until "the session bus did not start" test -s "$work/bus-address"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y-bus.log" 2>&1 &
pids+=($!)
# Qt programs join the accessibility bus when they find it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Waits, up to `seconds` on an idle machine (longer on a busy one), until
# the lines that `source` prints (all lines so far, each time it runs) hold
# one matching `pattern` after the last one found; true when they do, with
# $next_line moved on past it.
next_line=0
next_line_matching() { # seconds source pattern
    local at deadline=$((SECONDS + $(patience "$1")))
    while [ "$SECONDS" -lt "$deadline" ]; do
        at=$($2 | tail -n +"$((next_line + 1))" | grep -n -m1 -E -- "$3" | cut -d: -f1) || true
        if [ -n "$at" ]; then
            next_line=$((next_line + at))
            return 0
        fi
        sleep 0.05
    done
    return 1
}
