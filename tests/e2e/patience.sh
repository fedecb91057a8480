# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Sourced by the real-program tests.

# How many seconds a wait may last on this machine now: `base` on an idle
# machine, and as many times more as there are runnable tasks per
# processor, so that a busy machine (other builds beside the tests) gets
# the time it needs while a real fault still ends the wait.
patience() { # base-seconds
    awk -v base="$1" -v load="$(cut -d' ' -f1 /proc/loadavg)" -v cores="$(nproc)" \
        'BEGIN { print int(base * (1 + load / cores) + 0.5) }'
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
