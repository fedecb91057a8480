#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# The bootstrap run by a user who is not root, on a machine without sudo,
# with packages missing: it must say which are missing and the one command
# to install them as root, and stop with a non-zero status; never reach
# apt-get.
#
#   check_bootstrap_without_sudo.sh <bootstrap.sh>
set -euo pipefail
bootstrap=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A folder of commands: the few the script needs, a dpkg-query that knows
# no package, and an apt-get that must never run.
mkdir "$work/bin"
for command in sh grep id dirname cat; do ln -s "$(command -v "$command")" "$work/bin/$command"; done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get ran" >&2\nexit 99\n' >"$work/bin/apt-get"
chmod 755 "$work/bin/dpkg-query" "$work/bin/apt-get"
cp "$bootstrap" "$work/bootstrap.sh"
chmod 755 "$work/bootstrap.sh"

status=0
if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH="$work/bin" "$work/bootstrap.sh" run \
        >"$work/out" 2>"$work/err" || status=$?
else
    env -i PATH="$work/bin" "$work/bootstrap.sh" run >"$work/out" 2>"$work/err" || status=$?
fi
[ "$status" -ne 0 ] || fail "the bootstrap went on without sudo"
[ "$status" -ne 127 ] || fail "the bootstrap stopped with 'not found': $(cat "$work/err")"
if grep -q "apt-get ran" "$work/err"; then fail "the bootstrap ran apt-get without root"; fi
grep -q "qt6-base-dev" "$work/err" || fail "the missing packages are not named: $(cat "$work/err")"
grep -q "apt-get install -y --no-install-recommends.*qt6-base-dev" "$work/err" ||
    fail "no command to install them as root: $(cat "$work/err")"
echo "PASS: without sudo, the bootstrap names the missing packages and the command"
