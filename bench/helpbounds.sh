#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# The cost of showing the worst help files the reader accepts, against the
# shipped help in the same run: for each bound on a topic and each pair of
# bounds, bench_helpbounds writes the largest file of that shape that still
# passes; each is then shown (read, written as a page and laid out at the
# viewer's width) alternately with the shipped help, `rounds` times, one
# process each, and the medians of time and peak memory are printed with
# their ratio to the shipped help's.
#
#   bench/helpbounds.sh [build folder] [rounds] [shape pattern]
#   (defaults: build, 5, every shape)
set -euo pipefail
build=${1:-build}
rounds=${2:-5}
pattern=${3:-.}
bench=$build/bench/bench_helpbounds
[ -x "$bench" ] || { echo "missing $bench: build first" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
mkdir -p "$work/shipped" "$work/shapes"
cp "$here/help/TALYROLL.HLP" "$work/shipped/"
"$bench" write "$work/shapes" 2>/dev/null >"$work/written"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-22s %9s %8s %9s %6s %8s %6s %s\n' shape bytes "ms" "shipped" ratio "MiB" ratio shown
while read -r shape bytes _ verdict; do
    grep -qE "$pattern" <<<"$shape" || continue
    : >"$work/a"
    : >"$work/b"
    for round in $(seq "$rounds"); do
        # The order flips each round, so that neither always runs first.
        if ((round % 2)); then
            "$bench" show "$work/shipped/TALYROLL.HLP" 2>/dev/null >>"$work/a"
            "$bench" show "$work/shapes/$shape/TALYROLL.HLP" 2>/dev/null >>"$work/b"
        else
            "$bench" show "$work/shapes/$shape/TALYROLL.HLP" 2>/dev/null >>"$work/b"
            "$bench" show "$work/shipped/TALYROLL.HLP" 2>/dev/null >>"$work/a"
        fi
    done
    a_ms=$(awk '{print $1}' "$work/a" | median)
    a_kib=$(awk '{print $2}' "$work/a" | median)
    b_ms=$(awk '{print $1}' "$work/b" | median)
    b_kib=$(awk '{print $2}' "$work/b" | median)
    shown=$(awk '{print $3}' "$work/b" | sort | uniq -c | sort -rn | awk 'NR == 1 {print $2}')
    [ "$verdict" = passes ] || shown="$shown (no file of this shape passes)"
    awk -v s="$shape" -v by="$bytes" -v am="$a_ms" -v ak="$a_kib" -v bm="$b_ms" -v bk="$b_kib" -v sh="$shown" \
        'BEGIN { printf "%-22s %9d %8d %9d %6.1f %8.1f %6.2f %s\n", s, by, bm, am, bm / (am ? am : 1), bk / 1024, bk / ak, sh }'
done <"$work/written"
