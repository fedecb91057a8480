#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Measures Tallyroll's start-up against a minimal Qt Widgets window of the
# same size with a menu bar, in one run on a private Xvfb without a window
# manager: the time from process start until the splash is mapped and until
# the main window is mapped, and the peak resident memory up to then. The
# two programs alternate, their order flipping each round, after a warm-up.
# It measures three times: without a session bus; with one, as every desktop
# session has (a D-Bus session bus started for the run, which both programs
# find as a desktop's programs do); and with the accessibility bus launcher a
# desktop also starts on it (where at-spi2-core is installed). The X server
# does not reset between the runs, as a desktop's never does: Xvfb would
# otherwise start its keyboard map anew each time its last client leaves,
# beside the next program's start. Last, it counts each program's wake-ups
# over 10 s of idling.
#
#   bench/startup.sh [build folder] [rounds]      (defaults: build, 21)
set -euo pipefail

build=${1:-build}
rounds=${2:-21}
tallyroll=$build/app/tallyroll
minimal=$build/bench/bench_minimal
mapwatch=$build/tools/mapwatch
for program in "$tallyroll" "$minimal" "$mapwatch"; do
    [ -x "$program" ] || { echo "missing $program: build first (make build)" >&2; exit 2; }
done

work=$(mktemp -d)
cleanup() {
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    [ -n "${launcher:-}" ] && kill "$launcher" 2>/dev/null
    [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 10 number <&"$displayfd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
unset QT_SCALE_FACTOR

# Runs one program until its main window `name` is mapped, then ends it;
# prints "<splash ms or -> <main ms> <peak KiB>". Nothing else runs meanwhile:
# mapwatch itself ends the program at the map.
run_once() { # program name
    local log=$work/run.log
    "$mapwatch" -t 30 -e "$2" "$1" >"$log" 2>/dev/null
    grep -q "^map [^ ]* [^ ]* [^ ]* $2\$" "$log" || { echo "$1 ended before mapping $2" >&2; exit 1; }
    awk -v name="$2" '
        $1 == "map" && splash == "" && !($NF == name && NF == 5) { splash = $2 }
        $1 == "map" && $NF == name && NF == 5 { main = $2 }
        $1 == "exit" { rss = $4 }
        END { printf "%s %s %s\n", splash == "" ? "-" : splash, main, rss }' "$log"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs the warm-up and the rounds, and prints the medians under `title`.
measure() { # title
    echo "$1: warm-up"
    run_once "$tallyroll" Tallyroll >/dev/null
    run_once "$minimal" Minimal >/dev/null

    : >"$work/rounds"
    for round in $(seq "$rounds"); do
        if ((round % 2)); then
            t=$(run_once "$tallyroll" Tallyroll); m=$(run_once "$minimal" Minimal)
        else
            m=$(run_once "$minimal" Minimal); t=$(run_once "$tallyroll" Tallyroll)
        fi
        echo "$t $m" >>"$work/rounds"
        printf '.'
    done
    echo

    # Columns: tallyroll splash, main, peak; minimal -, main, peak.
    printf '%-50s %10s %10s %8s %13s\n' "$1, median of $rounds rounds" tallyroll minimal ratio "ratio range"
    printf '%-50s %10.1f %10.1f %8.3f %13s\n' "splash mapped (ms)" "$(col 1)" "$(col 5)" "$(ratio 1 5)" "$(spread 1 5)"
    printf '%-50s %10.1f %10.1f %8.3f %13s\n' "main window mapped (ms)" "$(col 2)" "$(col 5)" "$(ratio 2 5)" "$(spread 2 5)"
    printf '%-50s %10.0f %10.0f %8.3f %13s\n' "peak resident memory (KiB)" "$(col 3)" "$(col 6)" "$(ratio 3 6)" "$(spread 3 6)"
}
col() { awk -v c="$1" '{ print $c }' "$work/rounds" | median; }
# The round-by-round ratios of column a to column b; their median, and
# their lowest and highest.
ratios() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$work/rounds"; }
ratio() { ratios "$1" "$2" | median; }
spread() { ratios "$1" "$2" | sort -g | awk 'NR == 1 { low = $1 } { high = $1 } END { printf "%.2f-%.2f", low, high }'; }

unset DBUS_SESSION_BUS_ADDRESS
measure "no session bus"
# A session bus for the rest of the run, as a desktop session keeps one.
bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) ||
    { echo "dbus-daemon did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
bus_pid=${bus##*$'\n'}
measure "with a session bus"
# The accessibility bus launcher, as a desktop session starts it: both
# programs then also ask it whether a screen reader is on. It is told the
# desktop's default settings (no screen reader, accessibility off), not
# those this machine's user may have set.
if [ -x /usr/libexec/at-spi-bus-launcher ]; then
    GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q true; do
        kill -0 "$launcher" 2>/dev/null || { echo "at-spi-bus-launcher did not start" >&2; exit 1; }
        sleep 0.05
    done
    measure "with the accessibility bus too"
    kill "$launcher" 2>/dev/null
    launcher=
else
    echo "(no accessibility bus: at-spi2-core is not installed)"
fi
kill "$bus_pid" 2>/dev/null
bus_pid=
unset DBUS_SESSION_BUS_ADDRESS
echo "(the ratio column is the median of the round-by-round ratios, the range their lowest and highest; the splash is set against the minimal window's map)"

# Wake-ups: context switches of all the process's threads over 10 s of idling,
# once the splash has closed itself.
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'
}
idle_wakeups() { # program name
    local log=$work/idle.log
    "$mapwatch" -t 30 "$1" >"$log" 2>/dev/null &
    local watcher=$!
    until grep -q "^map [^ ]* [^ ]* [^ ]* $2\$" "$log" 2>/dev/null; do sleep 0.01; done
    local pid
    pid=$(awk '/^start / {print $2}' "$log")
    sleep 6
    local before after
    before=$(switches "$pid")
    sleep 10
    after=$(switches "$pid")
    kill "$pid"
    wait "$watcher"
    echo $((after - before))
}
printf '%-50s %10s %10s\n' "wake-ups in 10 s idle" "$(idle_wakeups "$tallyroll" Tallyroll)" "$(idle_wakeups "$minimal" Minimal)"
