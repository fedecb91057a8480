# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Sourced by the real-program tests.

# How many seconds a wait may last on this machine now: `base` on an idle
# machine, and as many times more as there are runnable tasks per
# processor, so that a busy machine (other builds beside the tests) gets
# the time it needs while a real fault still ends the wait.
patience() { # base-seconds
    awk -v base="$1" -v running="$(cut -d' ' -f1 /proc/loadavg)" -v cores="$(nproc)" \
        'BEGIN { print int(base * (1 + running / cores) + 0.5) }'
}

# True while `pid` is a child of this shell that has not ended. A process
# that has ended may give its number to another program at once (process
# numbers wrap within minutes on a busy machine), so the tests signal only
# their own running children, never a number they merely remember.
our_running_child() { # pid
    local stat state parent
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r state parent _ <<<"${stat##*) }"
    [ "$state" != Z ] && [ "$parent" = "$BASHPID" ]
}

# Runs a command until it succeeds, `seconds` at most; false if it never
# does.
wait_for() { # seconds command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Runs a command until it succeeds, for as long as the machine's load
# allows (ten seconds when idle), failing the test with `what` (through the
# sourcing script's `fail`) if it never does.
wait_until() { # what command...
    local what=$1 bound
    shift
    bound=$(patience 10)
    wait_for "$bound" "$@" || fail "$what (waited ${bound} s)"
}

# Waits for the test's own child `pid` to end, `seconds` at most on an
# idle machine (five unless told; longer on a busy one), and returns its
# exit status. A child still running then is left running, and the
# status is 124, as timeout(1) gives, with a line saying so. Call it from
# the shell that started the child, not from a $(...) subshell.
wait_for_exit() { # pid [seconds]
    local pid=$1 bound status=0
    bound=$(patience "${2:-5}")
    if ! wait_for "$bound" eval '! our_running_child "$pid"'; then
        echo "process $pid was still running after $bound s" >&2
        return 124
    fi
    wait "$pid" || status=$?
    return "$status"
}

# Ends the test's own running children among `pids`: asked first, and
# whatever of them is still there after two seconds killed, so that they
# are gone before the next test starts, which may want the same programs.
stop_children() { # pid...
    local pid
    for pid in "$@"; do
        if our_running_child "$pid"; then kill "$pid" 2>/dev/null || true; fi
    done
    for _ in $(seq 40); do
        local alive=0
        for pid in "$@"; do our_running_child "$pid" && alive=1; done
        [ "$alive" -eq 0 ] && break
        sleep 0.05
    done
    for pid in "$@"; do
        if our_running_child "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
    done
}
