#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# How the time to read a help file grows with its size, for files that the
# reader must read to their end: 32 KiB to 4 MiB of topics that never close,
# of "<" that start no tag, and of small topics; each read five times, the
# median printed. Linear reading doubles the time with the size; anything
# worse shows at once. Then, for each hostile file of the help test, the
# time from asking for the topic to its page or notice.
#
#   bench/helpfile.sh <build folder>
set -euo pipefail
export QT_QPA_PLATFORM=offscreen
reader="$1/bench/bench_helpfile"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="$work/TALYROLL.HLP"
for shape in '<section id="a">' '< a < b ' '<section id="a"><p>x</p></section>'; do
    echo "$shape"
    for kib in 32 128 512 1024 4000; do
        {
            printf '<meta name="tallyroll-help" content="1">\n'
            head -c $((kib * 1024)) < <(yes "$shape")
        } >"$file"
        times=$(for _ in 1 2 3 4 5; do "$reader" "$file" 2>/dev/null | awk '{print $1}'; done | sort -n)
        echo "  $kib KiB: median $(sed -n 3p <<<"$times") ms to read"
    done
done
echo
echo "Hostile files: ms from asking to the page or notice"
"$1/tests/ui/tst_help" hostileFilesGiveAPageOrANotice 2>/dev/null |
    sed -n 's/^QINFO  : TestHelp::hostileFilesGiveAPageOrANotice(\(.*\)) page or notice after \([0-9]*\) ms$/\2\t\1/p'
