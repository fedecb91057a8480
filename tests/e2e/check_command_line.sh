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

# --help in the desktop's language: the first of its languages that we
# have, English where that comes first; Qt's own words (the usage line and
# the headings) in the same language, and no line left in English.
help_in() { # LANGUAGE usage-line description-of-help
    run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE="$1" LC_ALL= LANG=C.UTF-8 "$program" "${4:---help}"
    [ "$status" -eq 0 ] || fail "--help with LANGUAGE=$1: status $status"
    grep -q "^$2" "$out/stdout" || fail "--help with LANGUAGE=$1 has no line '$2': $(cat "$out/stdout")"
    grep -qF -- "--help     $3" "$out/stdout" || fail "--help with LANGUAGE=$1 does not say '$3': $(cat "$out/stdout")"
    if [ "$1" != en:de ] && grep -q 'Displays\|Options:\|Usage:' "$out/stdout"; then
        fail "--help with LANGUAGE=$1 is partly English: $(cat "$out/stdout")"
    fi
}
help_in fr:de 'Utilisation : ' 'Afficher l’aide sur les options de la ligne de commande.'
help_in en:de 'Usage: ' 'Displays help on commandline options.'
help_in de_AT 'Aufruf: ' 'Zeigt Hilfe zu den Kommandozeilenoptionen an.'
help_in es 'Opciones que lee Qt:' 'Muestra la ayuda de las opciones de la línea de comandos.' --help-all
grep -q -- '^  -platform <valor>$' "$out/stdout" || fail "--help-all lists no Qt option: $(cat "$out/stdout")"

# No usable display: one line saying why, and status 1. For the Wayland
# rows a plugin folder holds a stand-in for Qt's Wayland plugin (it is
# never loaded: the program stops before Qt would).
mkdir -p "$out/plugins"
touch "$out/plugins/libqwayland-generic.so"
no_display() { # expected-line-start [environment...] [-- arguments...]
    local expected=$1 environment=() arguments=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
    [ $# -gt 0 ] && shift && arguments=("$@")
    local what="${environment[*]} ${arguments[*]}"
    run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${environment[@]}" "$program" "${arguments[@]}"
    [ "$status" -eq 1 ] || fail "no usable display ($what): status $status, not 1: $(cat "$out/stderr")"
    [ "$(wc -l <"$out/stderr")" -eq 1 ] || fail "no usable display ($what): not one line: $(cat "$out/stderr")"
    grep -qF -- "$expected" "$out/stderr" || fail "no usable display ($what): $(cat "$out/stderr")"
}
no_display 'tallyroll: cannot open the display (DISPLAY is not set); start the game'
no_display 'tallyroll: cannot open the display :99; start the game' DISPLAY=:99
no_display 'tallyroll: cannot open the display :99; start the game' -- -display :99
no_display 'tallyroll: cannot open the display (DISPLAY is not set)' XDG_SESSION_TYPE=wayland
no_display 'tallyroll: cannot reach the Wayland display wayland-9; start the game' QT_QPA_PLATFORM=wayland \
    QT_QPA_PLATFORM_PLUGIN_PATH="$out/plugins" XDG_RUNTIME_DIR="$out" WAYLAND_DISPLAY=wayland-9
no_display 'tallyroll: cannot reach the Wayland display wayland-0; start the game' \
    QT_QPA_PLATFORM_PLUGIN_PATH="$out/plugins" XDG_RUNTIME_DIR="$out" -- -platform wayland
no_display "tallyroll: Qt's wayland-brcm platform is not installed" "QT_QPA_PLATFORM=wayland-brcm;xcb" DISPLAY=:99
no_display "tallyroll: cannot open the display (DISPLAY is not set)" "QT_QPA_PLATFORM=xcb;wayland" \
    QT_QPA_PLATFORM_PLUGIN_PATH="$out/plugins" XDG_RUNTIME_DIR="$out"
# The same line in the player's language.
no_display 'tallyroll: ' LANGUAGE=de
grep -q 'DISPLAY' "$out/stderr" && ! grep -q 'start the game' "$out/stderr" ||
    fail "no display, in German: $(cat "$out/stderr")"

run -u DISPLAY "$program" --no-such-option
[ "$status" -eq 2 ] || fail "an unknown option: status $status, not 2"
grep -q '^Usage: tallyroll' "$out/stderr" || fail "an unknown option: no usage line: $(cat "$out/stderr")"
run -u DISPLAY LANGUAGE=fr "$program" --no-such-option
[ "$status" -eq 2 ] || fail "an unknown option, in French: status $status, not 2"
grep -q '^Utilisation : tallyroll' "$out/stderr" || fail "an unknown option, in French: $(cat "$out/stderr")"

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
