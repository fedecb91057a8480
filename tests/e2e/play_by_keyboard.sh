#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Plays a whole game with the keyboard alone, in the real program under
# Xvfb, and follows it as a screen reader does: through AT-SPI, on a
# private session bus with the accessibility bus a desktop starts.
#
#   play_by_keyboard.sh <tallyroll> <folder for the screenshots> [scale]
set -euo pipefail

program=$1
shots=$2
scale=${3:-1}
mkdir -p "$shots"
source "$(dirname "$0")/xdisplay.sh"

# The session bus and the accessibility bus, as a desktop session has them.
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y-bus.log" 2>&1 &
pids+=($!)
heard="$work/heard.log"
: >"$work/listener.log"
/usr/bin/python3 "$(dirname "$0")/atspi_listen.py" >"$heard" 2>"$work/listener.log" &
pids+=($!)
wait_until "the AT-SPI listener did not start: $(cat "$work/listener.log")" grep -q '^ready$' "$heard"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_SCALE_FACTOR=$scale "$program" >"$work/tallyroll.log" 2>&1 &
game=$!
pids+=($game)
main=$(window_named '^Tallyroll$')
wait_until "the program never showed on the accessibility bus" grep -q '^application tallyroll$' "$heard"
sleep 1 # the splash is up for a while; keys go to the board all the same

# Waits until the screen reader has been told a line matching `pattern`
# after the last one found, and says what it heard when it was not.
last=0
heard_next() { # pattern what
    local at deadline=$((SECONDS + $(patience 10)))
    while [ "$SECONDS" -lt "$deadline" ]; do
        at=$(tail -n +"$((last + 1))" "$heard" | grep -n -m1 -E -- "$1" | cut -d: -f1) || true
        if [ -n "$at" ]; then
            last=$((last + at))
            return 0
        fi
        sleep 0.05
    done
    echo "--- heard so far:" >&2
    cat "$heard" >&2
    fail "$2: the screen reader never heard /$1/"
}
keys() { xdotool key --clearmodifiers "$@"; sleep 0.15; }

# Red rolls and hears the dice; types 7, moves Left to 8 and claims it.
xdotool windowactivate --sync "$main"
keys r
heard_next '^description .* \| Rolled [1-6], [1-6] and [1-6]\.$' "a roll"
keys 7
heard_next '^focus push button Square 7, free$' "the cursor typed to 7"
keys Left
heard_next '^focus push button Square 8, free$' "the cursor moved left to 8"
keys Return
heard_next '^name Square 8, Red$' "Red's claim by Enter"
heard_next '^description Square 8, Red \| Green to play\.$' "the turn passing to Green"
import -window root "$shots/keyboard-cursor-x$scale.png"

# Green challenges, names Blue with the arrows, and the challenge succeeds.
keys c
window_named '^Tallyroll: Challenge$' >/dev/null
keys alt+p Down space Return
window_named '^Information$' >/dev/null
keys Return
heard_next '^name Square 8, Blue$' "a successful challenge by Blue"
heard_next '^description Square 8, Blue \| Green to play\.$' "the turn staying with Green"
wait_until "the challenge dialog did not close" no_window_named '^Tallyroll: Challenge$'

# Green challenges Blue's 8 again... no: Blue now owns 8, and the last claim
# is still Red's. Green challenges once more, names Blue, and it fails: Red
# takes 8 back by typing it, Shift+Tab and Enter.
xdotool windowactivate --sync "$main"
keys c
window_named '^Tallyroll: Challenge$' >/dev/null
keys alt+p Down space Return
window_named '^Information$' >/dev/null
keys Escape
window_named '^Game: Challenge Failed$' >/dev/null
keys alt+r ctrl+a 8 shift+Tab Return
heard_next '^name Square 8, Red$' "Red's take by the keyboard"
wait_until "the failed-challenge dialog did not close" no_window_named '^Game: Challenge Failed$'

# Green rolls, claims 9 with Space; Blue passes.
xdotool windowactivate --sync "$main"
keys r
heard_next '^description .* \| Rolled [1-6], [1-6] and [1-6]\.$' "Green's roll"
keys 9 space
heard_next '^name Square 9, Green$' "Green's claim by Space"
heard_next '^description Square 9, Green \| Blue to play\.$' "the turn passing to Blue"
keys f
heard_next '^description Square 9, Green \| Yellow to play\.$' "Blue's pass"

# Exit from the keyboard.
keys alt+x
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "Exit ended the program with exit code $status"
echo "PASS: a whole game by keyboard, followed through AT-SPI, at scale $scale"
