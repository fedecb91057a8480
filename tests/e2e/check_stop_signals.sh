#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# SIGTERM, SIGINT and SIGHUP end the real program with status 0 whenever
# they come: while it starts (before its event loop runs, the splash being
# painted or the board not yet shown), while it is stuck waiting for a
# display server that does not answer, and while its toolkit's teardown
# waits for that server after the windows have gone. Exit and the window's
# close end it with status 0 even when that teardown never ends. The first
# failing row ends the test, named, with a picture of the screen: a fault
# that shows in one row mostly shows in the next, and every row waiting out
# its bound would outlast the test's time limit.
#
#   check_stop_signals.sh <tallyroll> <folder for the screenshots>
set -euo pipefail

program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/xdisplay.sh"
# A stopped server would hold up the cleanup.
trap 'kill -CONT "$xvfb" 2>/dev/null; cleanup' EXIT
# A failure, wherever it comes, lets the stopped server answer again
# before the picture of the screen is taken (xdisplay.sh's fail).
eval "$(declare -f fail | sed '1s/^fail /picture_and_fail /')"
fail() {
    kill -CONT "$xvfb" 2>/dev/null || true
    picture_and_fail "$@"
}

# Waits for the game to end, as long as the load allows; sets $status, or
# kills the game and sets it to "hung".
ended() { # pid
    status=0
    wait_for_exit "$1" 30 || status=$?
    if [ "$status" -eq 124 ] && our_running_child "$1"; then
        kill -KILL "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
        status=hung
    fi
}
expect_ended() { # what pid started-at log
    local started=$3
    ended "$2"
    local took
    took=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
    if [ "$status" != 0 ]; then
        fail "$1: the game ended with status $status, not 0: $(head -3 "$4")"
    else
        echo "ok: $1 (ended $took s after the signal)"
    fi
}

# True once the game's own code catches SIGTERM (before that, the loader
# is still at work and the signal's default action applies).
catches_signals() { # pid
    local mask
    mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (((16#$mask >> 14) & 1))
}

# A signal while the game starts, at moments from its first instant to the
# board's first showing: the game ends, and the board never stays up.
for signal in TERM INT HUP; do
    for delay in 0 0.02 0.05 0.1 0.2 0.3 0.5; do
        "$program" >"$work/starting.log" 2>&1 &
        game=$!
        pids+=($game)
        wait_until "the game never caught SIGTERM" catches_signals "$game"
        sleep "$delay" # the moment of the signal is what the row is about
        at=$EPOCHREALTIME
        if our_running_child "$game"; then
            kill -s "$signal" "$game"
        else
            fail "SIG$signal $delay s into start-up: the game had already ended"
        fi
        expect_ended "SIG$signal $delay s into start-up" "$game" "$at" "$work/starting.log"
        if ! no_window_named '^Tallyroll$'; then
            fail "SIG$signal $delay s into start-up: the board is still on the screen"
        fi
    done
done

# The display server stops answering (a hung X server; on Wayland the
# compositor) while the game starts: the game waits for it, a second at
# most, and no event loop runs, yet the signal ends it with status 0.
# Should the machine be so slow that the wait is over before the signal
# comes, the game must have said so itself: status 1 and the display's line.
for signal in TERM INT HUP; do
    kill -STOP "$xvfb"
    "$program" >"$work/stuck-start.log" 2>&1 &
    game=$!
    pids+=($game)
    wait_until "the game never caught SIGTERM" catches_signals "$game"
    # Into the wait for the silent server, which shows nowhere outside the
    # process: the moment of the signal is what the row is about.
    sleep 0.2
    at=$EPOCHREALTIME
    if our_running_child "$game"; then
        kill -s "$signal" "$game"
        expect_ended "SIG$signal while the game waits for a display server that does not answer" "$game" "$at" \
            "$work/stuck-start.log"
    else
        status=0
        wait_for_exit "$game" || status=$?
        if [ "$status" -ne 1 ] || ! grep -q "^tallyroll: cannot open the display $DISPLAY;" "$work/stuck-start.log"; then
            fail "SIG$signal while starting stuck: the game ended before the signal with status $status: \
$(head -3 "$work/stuck-start.log")"
        else
            echo "ok: SIG$signal: the game had already ended, saying the display does not answer"
        fi
    fi
    kill -CONT "$xvfb"
done

# Nothing stops it: the game gives up on the silent display server itself,
# with the display's line and status 1, well before the bound.
kill -STOP "$xvfb"
"$program" >"$work/stuck-alone.log" 2>&1 &
game=$!
pids+=($game)
ended "$game"
kill -CONT "$xvfb"
if [ "$status" != 1 ] || ! grep -q "^tallyroll: cannot open the display $DISPLAY;" "$work/stuck-alone.log"; then
    fail "a display server that does not answer: status $status, not 1: $(head -3 "$work/stuck-alone.log")"
fi

# The game runs, the display server stops answering, and the signal comes:
# the game closes its windows, and its toolkit then waits for the server
# for good while it tears down; the game ends all the same. A second
# signal ends it at once.
for signals in TERM INT HUP "TERM INT"; do
    "$program" >"$work/stuck-end.log" 2>&1 &
    game=$!
    pids+=($game)
    window_named '^Tallyroll$' >/dev/null
    kill -STOP "$xvfb"
    at=$EPOCHREALTIME
    for signal in $signals; do
        if our_running_child "$game"; then kill -s "$signal" "$game"; fi
        sleep 0.5 # a second signal half a second after the first, as a player's second Ctrl+C
    done
    expect_ended "SIG${signals// /, then SIG} while the display server does not answer" "$game" "$at" \
        "$work/stuck-end.log"
    kill -CONT "$xvfb"
done

# Exit (Alt+X) or the window manager's close (Alt+F4), and the display
# server stops answering as the windows go: the game ends with status 0
# though its toolkit's teardown waits for the server for good.
for key in alt+x alt+F4; do
    "$program" >"$work/stuck-exit.log" 2>&1 &
    game=$!
    pids+=($game)
    main=$(window_named '^Tallyroll$')
    xdotool windowactivate --sync "$main"
    at=$EPOCHREALTIME
    xdotool key --clearmodifiers "$key"
    kill -STOP "$xvfb"
    expect_ended "$key while the display server stops answering" "$game" "$at" "$work/stuck-exit.log"
    kill -CONT "$xvfb"
done

echo "PASS: the signals end the game"
