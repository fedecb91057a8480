#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# The program loads no library from the folder it is started from: its run
# path, in the build tree and installed, names only real folders (an empty
# entry means the current one), and a stand-in libxcb.so.1 beside the
# player is never loaded, whatever the program is asked to do.
#
#   check_no_library_from_folder.sh <tallyroll> <stand-in library> <build folder>
set -uo pipefail

program=$1
standin=$2
build=$3
source "$(dirname "$0")/requirements.sh"
need_tool readelf binutils
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=()
row_failed() { failures+=("$*"); echo "FAIL: $*" >&2; }
# Fails the test, naming every failed check, if one has failed.
report() {
    if [ ${#failures[@]} -gt 0 ]; then
        echo "${#failures[@]} checks failed:" >&2
        printf '  %s\n' "${failures[@]}" >&2
        exit 1
    fi
}

# Every run path entry of a program: not empty, and $ORIGIN-relative or an
# absolute folder that exists.
check_run_path() { # program what
    local entries entry rest
    entries=$(readelf -d "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p')
    [ -z "$entries" ] && return 0
    rest="$entries:"
    while [ -n "$rest" ]; do
        entry=${rest%%:*}
        rest=${rest#*:}
        case "$entry" in
        '')
            row_failed "$2: an empty run path entry (the current folder): [$entries]"
            return ;;
        '$ORIGIN' | '$ORIGIN/'*)
            [ -d "$(dirname "$1")${entry#\$ORIGIN}" ] || row_failed "$2: the run path names $entry, which is no folder" ;;
        /*) [ -d "$entry" ] || row_failed "$2: the run path names $entry, which is no folder" ;;
        *) row_failed "$2: the run path names $entry, relative to the current folder" ;;
        esac
    done
}
check_run_path "$program" "the built program"
cmake --install "$build" --prefix "$work/installed" >"$work/install.log" 2>&1 ||
    row_failed "cmake --install failed: $(tail -5 "$work/install.log")"
[ -x "$work/installed/bin/tallyroll" ] || row_failed "no installed program in $work/installed/bin"
[ -x "$work/installed/bin/tallyroll" ] && check_run_path "$work/installed/bin/tallyroll" "the installed program"

# The stand-in leaves its mark when it is loaded: shown once with the
# loader told to take it, so that its absence below means something.
mkdir "$work/folder"
cp "$standin" "$work/folder/libxcb.so.1"
(cd "$work/folder" && LD_PRELOAD=./libxcb.so.1 /bin/true)
[ -e "$work/folder/standin-library-loaded" ] || row_failed "the stand-in library leaves no mark when loaded"
rm -f "$work/folder/standin-library-loaded"

# Started from that folder, with what it is asked to do: the program
# behaves as ever and the stand-in leaves no mark.
started_from_folder() { # expected-status what program-arguments...
    local expected=$1 what=$2 status=0
    shift 2
    (cd "$work/folder" && timeout 60 env -u LD_LIBRARY_PATH -u LD_PRELOAD -u DISPLAY -u WAYLAND_DISPLAY \
        -u QT_QPA_PLATFORM "$@" >"$work/out" 2>&1) || status=$?
    [ "$status" -eq "$expected" ] || row_failed "$what: status $status, not $expected: $(head -3 "$work/out")"
    # A run ended by its bound ends the check: the runs after it would most
    # likely hang as well, a minute each, past the test's time limit.
    [ "$status" -ne 124 ] || report
    if [ -e "$work/folder/standin-library-loaded" ]; then
        row_failed "$what: the libxcb.so.1 in the current folder was loaded"
        rm -f "$work/folder/standin-library-loaded"
    fi
}
for binary in "$program" "$work/installed/bin/tallyroll"; do
    [ -x "$binary" ] || continue
    started_from_folder 0 "$binary --version" "$binary" --version
    started_from_folder 0 "$binary --help" "$binary" --help
    started_from_folder 1 "$binary without a display" "$binary"
    started_from_folder 1 "$binary -platform bogus" "$binary" -platform bogus
done

report
echo "PASS: no library from the current folder"
