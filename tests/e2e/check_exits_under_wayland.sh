#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# The game under a Wayland compositor (a headless sway without XWayland, so
# the game chooses Wayland itself), ended again and again in each way a
# player ends it: the compositor's close, Alt+X and SIGTERM. Every end
# comes with status 0 and none hangs, whatever Qt's Wayland teardown does.
# The first end that fails ends the test, saying which it was and how the
# ends before it went. Needs sway, wtype and Qt's Wayland plugin
# (qt6-wayland); without them it says so and is skipped (requirements.sh).
#
#   check_exits_under_wayland.sh <tallyroll> [rounds of the three ends]
set -uo pipefail

program=$1
rounds=${2:-14}
source "$(dirname "$0")/waylandsession.sh"
# In a sanitizer build, whole stacks for a leak report: Mesa's EGL, which
# Qt's Wayland client sets up, keeps a table for the life of the process,
# and only a whole stack shows it as Mesa's (tests/lsan.supp).
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
# The game chooses Wayland itself, there being no X display.
unset QT_QPA_PLATFORM

board_has_keyboard() { has_keyboard Tallyroll; }
no_game_window() { [ -z "$(game_windows)" ]; }

declare -A ends=() hangs=() slow=()
# How each way of ending has gone so far.
tell_ends() {
    total=0
    for way in close alt+x SIGTERM; do
        echo "$way: ${ends[$way]:-0} ends, ${hangs[$way]:-0} hung, ${slow[$way]:-0} ended by the program's own bound on its teardown"
        total=$((total + ${ends[$way]:-0}))
    done
}
# One failed end fails the test at once: a fault that shows once mostly
# shows again, and 42 ends each waiting out its bound would outlast the
# test's time limit.
row_failed() {
    tell_ends
    fail "$*"
}
for round in $(seq "$rounds"); do
    for way in close alt+x SIGTERM; do
        "$program" >"$work/game.log" 2>&1 &
        game=$!
        pids+=($game)
        if ! wait_for "$(patience 20)" board_has_keyboard; then
            row_failed "round $round, $way: the board never had the keyboard: $(game_windows | tr '\n\t' '; ')"
        fi
        started=$EPOCHREALTIME
        case "$way" in
        close) swaymsg '[app_id="io.github.tallyroll.Tallyroll" title="^Tallyroll$"] kill' >/dev/null ;;
        alt+x) wtype -M alt x -m alt ;;
        SIGTERM) kill -TERM "$game" ;;
        esac
        ends[$way]=$((${ends[$way]:-0} + 1))
        # Bounded well past the few seconds the program gives its teardown.
        status=0
        wait_for_exit "$game" 30 || status=$?
        if [ "$status" -eq 124 ] && our_running_child "$game"; then
            hangs[$way]=$((${hangs[$way]:-0} + 1))
            row_failed "round $round, $way: the game was still running, windows: $(game_windows | tr '\n\t' '; ')"
        fi
        [ "$status" -eq 0 ] || row_failed "round $round, $way: status $status, not 0: $(head -3 "$work/game.log")"
        took=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
        # Told, not checked: ends that took as long as the program's own
        # bound on its teardown were most likely ended by it.
        if awk -v t="$took" 'BEGIN { exit !(t >= 4.5) }'; then slow[$way]=$((${slow[$way]:-0} + 1)); fi
        wait_for "$(patience 10)" no_game_window || row_failed "round $round, $way: a window of the game stayed"
    done
done

tell_ends
echo "PASS: $total ends under Wayland, none hung"
