#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Runs the help fuzzer for a given number of seconds, from the shipped help
# files, the seeds in seeds/ and the large seeds make_seeds.py writes. An
# input slower than a second, a sanitizer's report or a process of more
# than 512 MB ends the run with a failure that names the input, saved in
# the build folder's found/.
#
#     tests/fuzz/run_fuzzer.sh BUILD_FOLDER SECONDS
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
fuzzer="$build/tests/fuzz/help_fuzzer"

# What this run learns is kept for the next one in the build folder.
mkdir -p "$build/fuzz-corpus" "$build/fuzz-seeds" "$build/found"
python3 "$here/make_seeds.py" "$build/fuzz-seeds"

export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# A smaller quarantine than AddressSanitizer's 256 MB leaves room under the
# 512 MB limit for what the help page itself uses.
export ASAN_OPTIONS="quarantine_size_mb=64"

before=$(ls "$build/found")
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=512 -max_len=262144 \
    -dict="$here/help.dict" -artifact_prefix="$build/found/" -print_final_stats=1 \
    "$build/fuzz-corpus" "$top/help" "$here/seeds" "$build/fuzz-seeds" || status=$?
if [ "$status" -ne 0 ]; then
    for input in $(ls "$build/found"); do
        case " $before " in *" $input "*) continue ;; esac
        echo "help_fuzzer failed on the input saved as $build/found/$input" >&2
        echo "  replay it: $fuzzer $build/found/$input" >&2
    done
    echo "Inputs found before, and what they do, are in tests/fuzz/found/README.md." >&2
    exit "$status"
fi
