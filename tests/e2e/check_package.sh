#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Installs Tallyroll as a player's machine would get it and checks the
# result: the installed files and their metadata, the Debian package with
# lintian, and the packaged program finding its help when started from
# wherever the package was unpacked.
#
#   check_package.sh <build folder> <folder for screenshots> <language>...
#
# The languages are the codes the program speaks besides English (the
# build's TALLYROLL_LANGUAGES): each has its help file and its lines in the
# desktop entry and the AppStream metadata.
set -euo pipefail

build=$1
shots=$2
languages=("${@:3}")
mkdir -p "$shots"
source "$(dirname "$0")/requirements.sh"
need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream
need_tool lintian lintian
need_tool dpkg-deb dpkg
need_tool identify imagemagick
source "$(dirname "$0")/xdisplay.sh"
[ "${#languages[@]}" -gt 0 ] || fail "no languages named after the screenshot folder"

app_id=io.github.tallyroll.Tallyroll
expected=(
    bin/tallyroll
    share/tallyroll/TALYROLL.HLP
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/doc/tallyroll/copyright
    share/doc/tallyroll/changelog.gz
    share/man/man6/tallyroll.6.gz
)
# Each language's help file, and its manual page where man finds it for a
# reader of that language.
for language in "${languages[@]}"; do
    expected+=("share/tallyroll/TALYROLL_$language.HLP" "share/man/$language/man6/tallyroll.6.gz")
done
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
# Each manual page as man shows it: every warning that groff gives (an
# unknown request, a line it cannot break) fails, as lintian's check does.
expect_manuals_render() { # root what
    local page warnings
    for page in "$1"/share/man/man6/tallyroll.6.gz "$1"/share/man/*/man6/tallyroll.6.gz; do
        [ -f "$page" ] || continue
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$2: man warns on ${page#"$1"/}: $warnings"
    done
}
expect_files() { # root what
    for file in "${expected[@]}"; do
        [ -f "$1/$file" ] || fail "$2 lacks $file"
    done
}

# cmake --install, with the desktop entry and the metadata validated.
cmake --install "$build" --prefix "$work/install/usr" >"$work/install.log" || fail "cmake --install failed"
expect_files "$work/install/usr" "the installation"
expect_manuals_render "$work/install/usr" "the installation"
desktop-file-validate "$work/install/usr/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$work/install/usr/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" ||
    fail "the AppStream metadata is not valid: $(cat "$work/appstream.log")"
# Each language the program speaks describes it in the menus and software centres.
for language in "${languages[@]}"; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$work/install/usr/share/applications/$app_id.desktop" ||
            fail "the desktop entry has no $key in $language"
    done
    for element in summary p; do
        grep -q "<$element xml:lang=\"$language\">" "$work/install/usr/share/metainfo/$app_id.metainfo.xml" ||
            fail "the AppStream metadata has no $element in $language"
    done
    # The description and every release's notes.
    [ "$(grep -c "<p xml:lang=\"$language\">" "$work/install/usr/share/metainfo/$app_id.metainfo.xml")" -ge \
        $((1 + $(grep -c '<release ' "$work/install/usr/share/metainfo/$app_id.metainfo.xml"))) ] ||
        fail "the AppStream metadata lacks a paragraph in $language"
done
for size in 16 48 256; do
    identify -format '%wx%h' "$work/install/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png" |
        grep -qx "${size}x$size" || fail "the ${size}-pixel icon has the wrong size"
done

# The Debian package: its dependencies worked out, its contents whole, and
# no error from lintian.
cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/package/tallyroll_*.deb)
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the package does not depend on the Qt 6 runtime"
dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' || fail "the package does not depend on Qt's translations"
dpkg-deb -f "$deb" Depends | grep -q 'qt6-wayland' || fail "the package does not depend on Qt's Wayland platform"
dpkg -x "$deb" "$work/root"
expect_files "$work/root/usr" "the package"
expect_manuals_render "$work/root/usr" "the package"
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(grep '^E:' "$work/lintian.log")"
for tag in no-manual-page desktop-entry-lacks-keywords-entry hardening-no-bindnow; do
    if grep -q "$tag" "$work/lintian.log"; then fail "lintian: $(grep "$tag" "$work/lintian.log")"; fi
done
# The help and the README tell players to install the file by its name.
for guide in "$work"/root/usr/share/tallyroll/TALYROLL*.HLP "$(dirname "$0")/../../README.md"; do
    grep -qF "sudo apt install ./build/$(basename "$deb")" "$guide" ||
        fail "$(basename "$guide") does not name the package file $(basename "$deb")"
done

# Unpacked anywhere, the program finds its help beside it, from a folder
# that holds no help file of its own. It is started as the desktop starts
# it: by the desktop entry's Exec line, with the package's bin folder first
# on the path.
mkdir "$work/elsewhere"
exec_line=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/$app_id.desktop")
[ -n "$exec_line" ] || fail "the desktop entry has no Exec line"
[ -x "$work/root/usr/bin/${exec_line%% *}" ] || fail "the desktop entry runs '$exec_line', which the package does not hold"
# Starts the packaged program by the Exec line in `language`, asks F1 for
# the rules, waits for the help captioned `caption`, and ends the game with
# `exit_key`, expecting exit code 0.
play_packaged() { # language caption exit_key
    # shellcheck disable=SC2086 # the Exec line is a command with its arguments
    (cd "$work/elsewhere" && LANGUAGE=$1 PATH="$work/root/usr/bin:$PATH" exec $exec_line) \
        >"$work/packaged-$1.log" 2>&1 &
    game=$!
    pids+=($game)
    main=$(window_named '^Tallyroll$')
    xdotool windowactivate --sync "$main" key F1
    window_named "^$2\$" >/dev/null
    xdotool windowactivate --sync "$main" key "$3"
    status=0
    wait_for_exit "$game" || status=$?
    [ "$status" -eq 0 ] || fail "the packaged program (LANGUAGE=$1) ended with exit code $status"
}
play_packaged C 'Tallyroll Help: Rules of the game' alt+x
# In German it speaks German and finds the German help.
play_packaged de 'Tallyroll-Hilfe: Spielregeln' alt+b
echo "PASS: installed, packaged and started from the package"
