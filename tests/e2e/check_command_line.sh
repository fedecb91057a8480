#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# The command line of the real program: --help and --version without a
# display, a clear word and status 1 when there is no display to show the
# game on (or no such Qt platform), status 2 and a usage line for an
# unknown option; Qt's own options and other arguments still start the
# game. Every row is checked, and every failing row is named; a row that
# hangs ends the check.
#
#   check_command_line.sh <tallyroll> <folder for the screenshots> [with-wayland|without-wayland]
#
# with-wayland (the default) runs the program as it is, with whatever Qt
# plugins this machine has; without-wayland runs a copy of it that sees
# Qt's plugins without the Wayland ones, as on a machine without
# qt6-wayland.
set -uo pipefail

program=$1
shots=$2
mode=${3:-with-wayland}
mkdir -p "$shots"
source "$(dirname "$0")/requirements.sh"
need_display_tools
need_tool python3 python3
need_tool qtpaths6 qt6-base-dev-tools
out=$(mktemp -d)
source "$(dirname "$0")/patience.sh"
# Servers that accept connections and never answer (silent_listener.py).
listeners=()
stop_listeners() {
    for pid in "${listeners[@]}"; do
        if our_running_child "$pid"; then kill "$pid"; fi
    done
}
trap 'stop_listeners; rm -rf "$out"' EXIT
failures=()
row_failed() { failures+=("$*"); echo "FAIL: $*" >&2; }
# Fails the test, naming every failed row, if a row has failed.
report() {
    if [ ${#failures[@]} -gt 0 ]; then
        echo "${#failures[@]} rows failed ($mode; $machine):" >&2
        printf '  %s\n' "${failures[@]}" >&2
        exit 1
    fi
}

qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
case "$mode" in
with-wayland) ;;
without-wayland)
    # A copy of the program with a qt.conf beside it that points Qt at a
    # plugin folder holding every plugin but the Wayland platforms.
    mkdir -p "$out/hidden/plugins/platforms"
    for folder in "$qt_plugins"/*; do
        [ "$(basename "$folder")" = platforms ] || ln -s "$folder" "$out/hidden/plugins/"
    done
    for plugin in "$qt_plugins"/platforms/*; do
        case "$(basename "$plugin")" in libqwayland*) ;; *) ln -s "$plugin" "$out/hidden/plugins/platforms/" ;; esac
    done
    cp "$program" "$out/hidden/tallyroll"
    printf '[Paths]\nPrefix=%s\nPlugins=%s\nTranslations=%s\n' "$(qtpaths6 --query QT_INSTALL_PREFIX)" \
        "$out/hidden/plugins" "$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)" >"$out/hidden/qt.conf"
    program=$out/hidden/tallyroll
    qt_plugins=$out/hidden/plugins
    ;;
*) echo "usage: $0 <tallyroll> <folder> [with-wayland|without-wayland]" >&2; exit 2 ;;
esac
if [ -e "$qt_plugins/platforms/libqwayland-generic.so" ]; then
    machine="this machine's Qt has its Wayland plugin"
else
    machine="this machine's Qt has no Wayland plugin"
fi
echo "Checking the command line with $mode: $machine"

# Runs the program with `env` settings and arguments; sets $status. The
# bound turns a hang into a failure, and a hang ends the check: the rows
# after it would most likely hang as well, a minute each, and together
# outlast the test's time limit.
run() {
    status=0
    timeout 60 env "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
    if [ "$status" -eq 124 ]; then
        row_failed "hung, ended after 60 s: $*: $(head -3 "$out/stderr")"
        report
    fi
}

run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version
if [ "$status" -ne 0 ] || ! grep -qx 'tallyroll 1.1' "$out/stdout"; then
    row_failed "--version without a display: status $status, printed: $(cat "$out/stdout" "$out/stderr")"
fi

run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help
if [ "$status" -ne 0 ] || ! grep -q -- '--version' "$out/stdout"; then
    row_failed "--help without a display: status $status, printed: $(cat "$out/stdout" "$out/stderr")"
fi

# --help in the desktop's language: the first of its languages that we
# have, English where that comes first; Qt's own words (the usage line and
# the headings) in the same language, and no line left in English.
help_in() { # LANGUAGE usage-line description-of-help
    run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE="$1" LC_ALL= LANG=C.UTF-8 "$program" "${4:---help}"
    if [ "$status" -ne 0 ]; then
        row_failed "--help with LANGUAGE=$1: status $status"
    elif ! grep -q "^$2" "$out/stdout"; then
        row_failed "--help with LANGUAGE=$1 has no line '$2': $(cat "$out/stdout")"
    elif ! grep -qF -- "--help     $3" "$out/stdout"; then
        row_failed "--help with LANGUAGE=$1 does not say '$3': $(cat "$out/stdout")"
    elif [ "$1" != en:de ] && grep -q 'Displays\|Options:\|Usage:' "$out/stdout"; then
        row_failed "--help with LANGUAGE=$1 is partly English: $(cat "$out/stdout")"
    fi
}
help_in fr:de 'Utilisation : ' 'Afficher l’aide sur les options de la ligne de commande.'
help_in en:de 'Usage: ' 'Displays help on commandline options.'
help_in de_AT 'Aufruf: ' 'Zeigt Hilfe zu den Kommandozeilenoptionen an.'
help_in es 'Opciones que lee Qt:' 'Muestra la ayuda de las opciones de la línea de comandos.' --help-all
grep -q -- '^  -platform <valor>$' "$out/stdout" || row_failed "--help-all lists no Qt option: $(cat "$out/stdout")"

# No usable display: one line saying why, and status 1. For the Wayland
# rows a plugin folder holds a stand-in for Qt's Wayland plugin (it is
# never loaded: the program stops before Qt would), so that they do not
# depend on the machine. wayland-dead is a socket with nothing behind it.
mkdir -p "$out/plugins" "$out/runtime"
touch "$out/plugins/libqwayland-generic.so"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$out/runtime/wayland-dead"
no_display() { # expected-line-start [environment...] [-- arguments...]
    local expected=$1 environment=() arguments=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
    [ $# -gt 0 ] && shift && arguments=("$@")
    local what="${environment[*]} ${arguments[*]}"
    run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM_PLUGIN_PATH \
        "${environment[@]}" "$program" "${arguments[@]}"
    if [ "$status" -ne 1 ]; then
        row_failed "no usable display ($what): status $status, not 1: $(cat "$out/stderr")"
    elif [ "$(wc -l <"$out/stderr")" -ne 1 ]; then
        row_failed "no usable display ($what): not one line: $(cat "$out/stderr")"
    elif ! grep -qF -- "$expected" "$out/stderr"; then
        row_failed "no usable display ($what): $(cat "$out/stderr")"
    fi
}
stand_in=(QT_QPA_PLATFORM_PLUGIN_PATH="$out/plugins" XDG_RUNTIME_DIR="$out/runtime")
# Starts a silent server (silent_listener.py's arguments); sets $silent to
# the name it listens as.
start_silent() {
    exec {from_listener}< <(exec python3 "$(dirname "$0")/silent_listener.py" "$@")
    listeners+=($!)
    read -r -t "$(patience 10)" silent <&"$from_listener" || silent=""
}
no_display 'tallyroll: cannot open the display (DISPLAY is not set); start the game'
no_display 'tallyroll: cannot open the display :99; start the game' DISPLAY=:99
no_display 'tallyroll: cannot open the display :99; start the game' -- -display :99
no_display 'tallyroll: cannot open the display (DISPLAY is not set)' XDG_SESSION_TYPE=wayland
# Wayland is chosen only when there is no X display; a socket file with
# nothing behind it is no display.
no_display 'tallyroll: cannot reach the Wayland display wayland-dead; start the game' "${stand_in[@]}" \
    WAYLAND_DISPLAY=wayland-dead
no_display 'tallyroll: cannot reach the Wayland display wayland-dead; start the game' "${stand_in[@]}" \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-dead
no_display "tallyroll: cannot reach the Wayland display $out/runtime/wayland-dead; start the game" \
    "${stand_in[@]}" WAYLAND_DISPLAY="$out/runtime/wayland-dead"
no_display 'tallyroll: cannot reach the Wayland display wayland-9; start the game' "${stand_in[@]}" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-9
no_display 'tallyroll: cannot reach the Wayland display wayland-0; start the game' "${stand_in[@]}" -- -platform wayland
# With both, Wayland comes first and its complaint is the one shown.
no_display 'tallyroll: cannot reach the Wayland display wayland-dead; start the game' "${stand_in[@]}" DISPLAY=:99 \
    WAYLAND_DISPLAY=wayland-dead
no_display "tallyroll: Qt's wayland-brcm platform is not installed" "QT_QPA_PLATFORM=wayland-brcm;xcb" DISPLAY=:99
no_display "tallyroll: cannot open the display (DISPLAY is not set)" "QT_QPA_PLATFORM=xcb;wayland" "${stand_in[@]}"
# A display server that accepts the connection and never answers (a hung
# X server or compositor) gets the same line, within a second or so; the
# run's own bound turns a hang into a failure.
start_silent x11
silent_x=$silent
start_silent unix "$out/runtime/wayland-silent"
if [ -z "$silent_x" ] || [ ! -S "$out/runtime/wayland-silent" ]; then
    row_failed "the silent servers did not start"
else
    no_display "tallyroll: cannot open the display $silent_x; start the game" DISPLAY="$silent_x"
    no_display "tallyroll: cannot open the display $silent_x; start the game" -- -- -display "$silent_x"
    no_display 'tallyroll: cannot reach the Wayland display wayland-silent; start the game' "${stand_in[@]}" \
        WAYLAND_DISPLAY=wayland-silent
    no_display 'tallyroll: cannot reach the Wayland display wayland-silent; start the game' "${stand_in[@]}" \
        DISPLAY="$silent_x" WAYLAND_DISPLAY=wayland-silent
fi
# A platform Qt does not have.
no_display 'tallyroll: Qt has no platform named bogus; use xcb or wayland' -- -platform bogus
no_display 'tallyroll: Qt has no platform named bogus; use xcb or wayland' DISPLAY=:99 -- --platform bogus
no_display 'tallyroll: Qt has no platform named bogus; use xcb or wayland' QT_QPA_PLATFORM=bogus
# This row's answer depends on the machine: with Qt's real plugin folders
# the dead socket is reached only when the Wayland plugin is there.
if [ -e "$qt_plugins/platforms/libqwayland-generic.so" ]; then
    no_display 'tallyroll: cannot reach the Wayland display wayland-dead; start the game' \
        XDG_RUNTIME_DIR="$out/runtime" WAYLAND_DISPLAY=wayland-dead
else
    no_display "tallyroll: Qt's wayland platform is not installed (Debian package qt6-wayland)" \
        XDG_RUNTIME_DIR="$out/runtime" WAYLAND_DISPLAY=wayland-dead
fi
# Qt reads its options after "--" too, so the game checks them there.
no_display 'tallyroll: Qt has no platform named bogus; use xcb or wayland' -- -- -platform bogus
no_display 'tallyroll: cannot open the display :99; start the game' -- -- -display :99
# A platform list with an empty entry, or naming a platform Qt lacks
# before one it has.
no_display 'tallyroll: the platform list ";;;" has an entry without a name' "QT_QPA_PLATFORM=;;;"
no_display 'tallyroll: the platform list ";" has an entry without a name' "QT_QPA_PLATFORM=;"
no_display 'tallyroll: the platform list "xcb;" has an entry without a name' "QT_QPA_PLATFORM=xcb;"
no_display 'tallyroll: Qt has no platform named bogus; use xcb or wayland' "QT_QPA_PLATFORM=bogus;xcb"
# The same line in the player's language.
no_display 'tallyroll: ' LANGUAGE=de
if ! grep -q 'DISPLAY' "$out/stderr" || grep -q 'start the game' "$out/stderr"; then
    row_failed "no display, in German: $(cat "$out/stderr")"
fi

# Only the first languages of a very long LANGUAGE count: German at its
# end is not reached, and the list costs nothing noticeable.
many_languages=$(python3 -c 'import itertools; print(":".join(itertools.islice(itertools.cycle(
    ["it", "pt", "nl", "sv", "pl", "cs", "da", "fi", "hu", "ro", "tr", "el", "ru", "ja", "ko"]), 40000)) + ":de")')
run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE="$many_languages" LC_ALL= LANG=C.UTF-8 "$program" --help
if [ "$status" -ne 0 ] || ! grep -q '^Usage: ' "$out/stdout"; then
    row_failed "--help with 40,000 languages in LANGUAGE, German last: status $status: $(head -2 "$out/stdout")"
fi

run -u DISPLAY "$program" --no-such-option
if [ "$status" -ne 2 ]; then
    row_failed "an unknown option: status $status, not 2"
elif ! grep -q '^Usage: tallyroll' "$out/stderr"; then
    row_failed "an unknown option: no usage line: $(cat "$out/stderr")"
fi
run -u DISPLAY LANGUAGE=fr "$program" --no-such-option
if [ "$status" -ne 2 ]; then
    row_failed "an unknown option, in French: status $status, not 2"
elif ! grep -q '^Utilisation : tallyroll' "$out/stderr"; then
    row_failed "an unknown option, in French: $(cat "$out/stderr")"
fi

# With a display: Qt's own options and other arguments start the game. The
# program picks X itself when a Wayland display is named as well (here one
# with nothing behind it).
if ! (
    source "$(dirname "$0")/xdisplay.sh"
    env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$out/runtime/wayland-dead" \
        "$program" -style Fusion -reverse some-file.txt >"$work/started.log" 2>&1 &
    game=$!
    pids+=($game)
    main=$(window_named '^Tallyroll$')
    xdotool windowactivate --sync "$main" key alt+x
    status=0
    wait_for_exit "$game" || status=$?
    [ "$status" -eq 0 ] || fail "the game with Qt's options ended with status $status"
); then
    row_failed "the game with a display and Qt's options (see above)"
fi

# With a display that answers, the same shapes: Qt would abort on each,
# the game says why in one line instead. And a session bus that accepts
# and never answers holds nothing back: the board comes as soon as ever.
if ! (
    source "$(dirname "$0")/xdisplay.sh"
    shapes_failed=0
    refused() { # expected-line-start [environment...] -- [arguments...]
        local expected=$1 environment=() arguments=()
        shift
        while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
        [ $# -gt 0 ] && shift && arguments=("$@")
        status=0
        timeout 60 env -u QT_QPA_PLATFORM "${environment[@]}" "$program" "${arguments[@]}" \
            >"$work/stdout" 2>"$work/stderr" || status=$?
        # A hang ends the check, as in run().
        [ "$status" -ne 124 ] || fail "with a display (${environment[*]} ${arguments[*]}): hung, ended after 60 s"
        if [ "$status" -ne 1 ] || [ "$(wc -l <"$work/stderr")" -ne 1 ] ||
            ! grep -qF -- "$expected" "$work/stderr"; then
            echo "FAIL: with a display (${environment[*]} ${arguments[*]}): status $status: $(head -3 "$work/stderr")" >&2
            shapes_failed=1
        fi
    }
    refused 'tallyroll: Qt has no platform named bogus; use xcb or wayland' -- -- -platform bogus
    refused 'tallyroll: Qt has no platform named bogus; use xcb or wayland' -- -- --platform bogus
    refused 'tallyroll: cannot open the display :77; start the game' -- -- -display :77
    refused 'tallyroll: the platform list ";;;" has an entry without a name' "QT_QPA_PLATFORM=;;;" --
    refused 'tallyroll: the platform list ";" has an entry without a name' "QT_QPA_PLATFORM=;" --
    refused 'tallyroll: the platform list "xcb;" has an entry without a name' "QT_QPA_PLATFORM=xcb;" --
    refused 'tallyroll: Qt has no platform named bogus; use xcb or wayland' "QT_QPA_PLATFORM=xcb;bogus" --

    exec {from_listener}< <(exec python3 "$(dirname "$0")/silent_listener.py" unix "$work/silent-bus")
    pids+=($!)
    read -r -t "$(patience 10)" _ <&"$from_listener" || fail "the silent session bus did not start"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/silent-bus" "$program" >"$work/silent-bus.log" 2>&1 &
    game=$!
    pids+=($game)
    wait_until "the board did not show with a session bus that never answers" visible_windows '^Tallyroll$'
    main=$(window_named '^Tallyroll$')
    xdotool windowactivate --sync "$main" key alt+x
    status=0
    wait_for_exit "$game" || status=$?
    [ "$status" -eq 0 ] || fail "the game with a silent session bus ended with status $status"
    [ "$shapes_failed" -eq 0 ] || fail "some shapes were not refused with one line (see above)"
); then
    row_failed "with a display: the shapes Qt would abort on, or the silent session bus (see above)"
fi

report
echo "PASS: the command line ($mode; $machine)"
