#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# How the time to read a help file grows with its size, for files that the
# reader must read to their end: 64 KiB to 1000 KiB of tags, of "<" that
# start no tag and of comments outside the topics, and of 1000 topics full of
# small elements; each read five times, the median printed. Linear reading
# doubles the time with the size; anything worse shows at once. Then, for
# each hostile file of the help test, the time from asking for the topic to
# its page or notice.
#
#   bench/helpfile.sh <build folder>
set -euo pipefail
export QT_QPA_PLATFORM=offscreen
reader="$1/bench/bench_helpfile"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="$work/TALYROLL.HLP"

# A file of `kib` KiB: the text repeated, or with "topics", 1000 topics
# sharing the size between them.
make_file() {
    local shape=$1 kib=$2
    printf '<meta name="tallyroll-help" content="1">\n<section id="contents"><h1>Contents</h1></section>\n'
    if [ "$shape" = topics ]; then
        local each
        each=$(printf '<b>x</b> %.0s' $(seq $(((kib * 1024 / 1000 - 40) / 9))))
        for i in $(seq 998); do
            printf '<section id="t%d"><p>%s</p></section>\n' "$i" "$each"
        done
    else
        head -c $((kib * 1024)) < <(yes "$shape")
    fi
}

for shape in '<div class="a">' '< a < b ' '<!-- a -->' topics; do
    echo "$shape"
    for kib in 64 128 256 512 1000; do
        make_file "$shape" "$kib" >"$file"
        times=$(for _ in 1 2 3 4 5; do "$reader" "$file" 2>/dev/null | awk '{print $1}'; done | sort -n)
        echo "  $kib KiB: median $(sed -n 3p <<<"$times") ms to read"
    done
done
echo
echo "Hostile files: ms from asking to the page or notice"
"$1/tests/ui/tst_help" hostileFilesGiveAPageOrANotice 2>/dev/null |
    sed -n 's/^QINFO  : TestHelp::hostileFilesGiveAPageOrANotice(\(.*\)) page or notice after \([0-9]*\) ms$/\2\t\1/p'
