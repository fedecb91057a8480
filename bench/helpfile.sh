#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# How the time to read a help file grows with its size, for a file of
# topics that never close (the worst case for finding topics): 32 KiB to
# 1 MiB, each read five times, the median printed. Linear reading doubles
# the time with the size; anything worse shows at once.
#
#   bench/helpfile.sh <build folder>
set -euo pipefail
reader="$1/bench/bench_helpfile"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for kib in 32 128 512 1024; do
    file="$work/TALYROLL.HLP"
    {
        printf '<meta name="tallyroll-help" content="1">\n'
        head -c $((kib * 1024)) < <(yes '<section id="a">')
    } >"$file"
    times=$(for _ in 1 2 3 4 5; do "$reader" "$file" | awk '{print $1}'; done | sort -n)
    echo "$kib KiB: median $(sed -n 3p <<<"$times") ms"
done
