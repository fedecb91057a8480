#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# The game under a Wayland compositor (a headless sway without XWayland, so
# the game chooses Wayland itself), ended again and again in each way a
# player ends it: the compositor's close, Alt+X and SIGTERM. Every end
# comes with status 0 and none hangs, whatever Qt's Wayland teardown does.
# Needs sway, wtype and Qt's Wayland plugin (qt6-wayland); without them it
# says so and is skipped.
#
#   check_exits_under_wayland.sh <tallyroll> [rounds of the three ends]
set -uo pipefail

program=$1
rounds=${2:-14}
source "$(dirname "$0")/patience.sh"

skip() { echo "SKIP: $*"; exit 77; }
for tool in sway swaymsg wtype python3 qtpaths6; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -e "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqwayland-generic.so" ] ||
    skip "Qt's Wayland plugin is not installed (Debian package qt6-wayland)"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        if our_running_child "$pid"; then kill "$pid" 2>/dev/null || true; fi
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/sway.log" ] && tail -5 "$work/sway.log" >&2; exit 1; }

# sway refuses to run as root: as root, it runs as nobody in a folder of
# its own. The game and the tools run as the caller and reach it by the
# socket's full path.
chmod 755 "$work"
mkdir "$work/compositor" "$work/home" "$work/client"
chmod 700 "$work/compositor" "$work/client"
as_compositor=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:"$(id -g nobody)" "$work/compositor" "$work/home"
    as_compositor=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
printf 'output HEADLESS-1 resolution 1024x768\nxwayland disable\n' >"$work/sway.conf"
chmod 644 "$work/sway.conf"
"${as_compositor[@]}" env -i HOME="$work/home" XDG_RUNTIME_DIR="$work/compositor" PATH=/usr/bin:/bin \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.conf" \
    >"$work/sway.log" 2>&1 &
pids+=($!)

# Runs a command until it succeeds, as long as the machine's load allows.
wait_until() { # base-seconds command...
    local deadline=$((SECONDS + $(patience "$1")))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
compositor_ready() {
    compgen -G "$work/compositor/wayland-[0-9]" >/dev/null && compgen -G "$work/compositor/sway-ipc.*.sock" >/dev/null
}
wait_until 20 compositor_ready || fail "sway did not start"
WAYLAND_DISPLAY=$(compgen -G "$work/compositor/wayland-[0-9]" | head -1)
SWAYSOCK=$(compgen -G "$work/compositor/sway-ipc.*.sock" | head -1)
export WAYLAND_DISPLAY SWAYSOCK XDG_RUNTIME_DIR="$work/client"
unset DISPLAY QT_QPA_PLATFORM

# One virtual keyboard for the whole run: a wtype call of its own adds and
# removes a keyboard each time, and the focus moves round it.
wtype -s 100000000 &
pids+=($!)

# The game's windows, one a line: its title, a tab, and whether it has the
# keyboard.
game_windows() {
    swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "io.github.tallyroll.Tallyroll":
        print(node.get("name"), str(node.get("focused")).lower(), sep="\t")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
board_has_keyboard() { game_windows | grep -qx $'Tallyroll\ttrue'; }
no_game_window() { [ -z "$(game_windows)" ]; }

failures=()
row_failed() { failures+=("$*"); echo "FAIL: $*" >&2; }
declare -A ends=() hangs=() slow=()
for round in $(seq "$rounds"); do
    for way in close alt+x SIGTERM; do
        "$program" >"$work/game.log" 2>&1 &
        game=$!
        pids+=($game)
        if ! wait_until 20 board_has_keyboard; then
            row_failed "round $round, $way: the board never had the keyboard: $(game_windows | tr '\n\t' '; ')"
            if our_running_child "$game"; then kill -KILL "$game"; fi
            wait "$game" 2>/dev/null
            continue
        fi
        started=$EPOCHREALTIME
        case "$way" in
        close) swaymsg '[app_id="io.github.tallyroll.Tallyroll" title="^Tallyroll$"] kill' >/dev/null ;;
        alt+x) wtype -M alt x -m alt ;;
        SIGTERM) kill -TERM "$game" ;;
        esac
        ends[$way]=$((${ends[$way]:-0} + 1))
        # Bounded well past the few seconds the program gives its teardown.
        if ! wait_until 30 eval '! our_running_child "$game"'; then
            hangs[$way]=$((${hangs[$way]:-0} + 1))
            row_failed "round $round, $way: the game was still running, windows: $(game_windows | tr '\n\t' '; ')"
            if our_running_child "$game"; then kill -KILL "$game"; fi
        fi
        status=0
        wait "$game" || status=$?
        [ "$status" -eq 0 ] || row_failed "round $round, $way: status $status, not 0: $(head -3 "$work/game.log")"
        took=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
        # Told, not checked: ends that took as long as the program's own
        # bound on its teardown were most likely ended by it.
        if awk -v t="$took" 'BEGIN { exit !(t >= 4.5) }'; then slow[$way]=$((${slow[$way]:-0} + 1)); fi
        wait_until 10 no_game_window || row_failed "round $round, $way: a window of the game stayed"
    done
done

total=0
for way in close alt+x SIGTERM; do
    echo "$way: ${ends[$way]:-0} ends, ${hangs[$way]:-0} hung, ${slow[$way]:-0} ended by the program's own bound on its teardown"
    total=$((total + ${ends[$way]:-0}))
done
if [ ${#failures[@]} -gt 0 ]; then
    echo "${#failures[@]} of $total ends failed:" >&2
    printf '  %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "PASS: $total ends under Wayland, none hung"
