#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# The command line of the real program: --help and --version without a
# display, a clear word and status 1 when there is no display, status 2 and
# a usage line for an unknown option; Qt's own options and other arguments
# still start the game.
#
#   check_command_line.sh <tallyroll> <folder for the screenshots>
set -euo pipefail

program=$1
shots=$2
mkdir -p "$shots"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the program with `env` settings and arguments; sets $status.
run() {
    status=0
    timeout 20 env "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
}

run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version
[ "$status" -eq 0 ] || fail "--version without a display: status $status"
grep -qx 'tallyroll 1.1' "$out/stdout" || fail "--version printed: $(cat "$out/stdout")"

run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help
[ "$status" -eq 0 ] || fail "--help without a display: status $status"
grep -q -- '--version' "$out/stdout" || fail "--help printed: $(cat "$out/stdout")"

for display in "" ":99"; do
    if [ -z "$display" ]; then
        run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
    else
        run -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program"
    fi
    [ "$status" -eq 1 ] || fail "no usable display ('$display'): status $status, not 1"
    [ "$(wc -l <"$out/stderr")" -eq 1 ] || fail "no usable display: not one line: $(cat "$out/stderr")"
    grep -q '^tallyroll: cannot open the display' "$out/stderr" || fail "no usable display: $(cat "$out/stderr")"
done

run -u DISPLAY "$program" --no-such-option
[ "$status" -eq 2 ] || fail "an unknown option: status $status, not 2"
grep -q '^Usage: tallyroll' "$out/stderr" || fail "an unknown option: no usage line: $(cat "$out/stderr")"

# With a display: Qt's own options and other arguments start the game.
source "$(dirname "$0")/xdisplay.sh"
"$program" -style Fusion -reverse some-file.txt >"$work/started.log" 2>&1 &
game=$!
pids+=($game)
main=$(window_named '^Tallyroll$')
xdotool windowactivate --sync "$main" key alt+x
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game with Qt's options ended with status $status"
echo "PASS: the command line"
