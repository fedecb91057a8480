#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# A whole game by keys on one of the Wayland compositors the desktops run
# (sway, weston, GNOME's mutter, KDE's KWin), natively or through its
# XWayland, at an output scale of 1 or 2, followed as a screen reader
# follows it; and what the compositor shows, on its own picture: at scale 2
# the native game drawn in the screen's own pixels, the help whole on the
# screen, the dialogs without a minimise button. Leaves the pictures of the
# board, the challenge window and the help in the screenshot folder.
# Skipped, saying why, where the compositor cannot start here.
#
#   play_on_compositors.sh <tallyroll> <screenshot folder> <sway|weston|mutter|kwin> <native|xwayland> <1|2>
set -euo pipefail

program=$1
shots=$2
compositor=$3
path=$4
scale=$5
mkdir -p "$shots"
# In a sanitizer build: whole stacks for a leak report, so that what the
# system's libraries keep for the process's life (Mesa's EGL, the screen
# reader's bridge) is known by its library and left aside.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
source "$(dirname "$0")/nestedsession.sh"
pictures="$(dirname "$0")/compositor_pictures.py"
name="$compositor-$path-x$scale"

# The compositor's picture in `file` once it has settled: once it is the
# same as the one taken a moment before, the compositor has drawn what it
# was drawing (a window that opened, an animation). The moment is the span
# the picture must hold still for; a picture of a large screen takes some
# seconds on a busy machine, so each new one is compared with the last.
shoot_settled() { # file what
    local deadline=$((SECONDS + $(patience 20))) changed
    shoot "$work/before.png"
    while :; do
        sleep 0.3
        shoot "$1"
        changed=$(compare -metric AE "$work/before.png" "$1" null: 2>&1) || true
        [ "$changed" = 0 ] && return 0
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "$2: the compositor's picture did not settle: $(convert "$work/before.png" "$1" -compose difference \
                -composite -trim -format "$changed pixels changed, within %wx%h%X%Y" info: 2>/dev/null)"
        echo "$2: $changed pixels changed; waiting for the picture to settle" >&2
        cp "$1" "$work/before.png"
    done
}
# The empty desktop: what the screen's edges show where no window reaches
# them.
shoot_settled "$work/desktop.png" "the empty desktop"

# The program's own title bars read at 4.5:1 at least: in the colours of
# Qt's Fusion palette, which the tests run with, the bar is the selection's
# colour while the window has the keyboard and the mid grey while it has
# not. The compositor's frames are only measured, for the README's table.
# Natively on weston and mutter every window has the program's own bar, on
# KWin the dialogs do: the picture must show one.
own_bars=(308cc6 b8b8b8)
bars_readable() { # picture what [dialog]
    "$pictures" bars "$work/desktop.png" "$1" "$scale" "${own_bars[@]}" >"$work/bars" ||
        fail "$2: a title bar of the program's below 4.5:1: $(cat "$work/bars")"
    echo "$2: $(tr '\n' ';' <"$work/bars")"
    if [ "$path" = native ] && { [ "$compositor" = weston ] || [ "$compositor" = mutter ] ||
        { [ "$compositor" = kwin ] && [ "${3:-}" = dialog ]; }; }; then
        grep -q "#308cc6\|#b8b8b8" "$work/bars" || fail "$2 has no title bar of the program's: $(cat "$work/bars")"
    fi
}
# The compositor's list of the windows, where it gives one (sway, KWin).
has_window_list() { [ "$compositor" = sway ] || [ "$compositor" = kwin ]; }
windows_listed() {
    compositor_windows >"$work/windows" 2>/dev/null && [ -s "$work/windows" ]
}
list_windows() { # what
    windows_listed || fail "$1: $compositor listed no window of the game"
}
# Each window whose title matches has no minimise button of the
# compositor's: the compositor draws no frame round it (the program draws
# its own, without minimise), or it may not be minimised.
no_minimise() { # title-pattern what
    has_window_list || return 0
    list_windows "$2"
    awk -F'\t' -v t="$1" '$1 ~ t { found = 1; if ($2 != $3 && $4 == "true") bad = bad $0 "; " }
        END { if (!found) print "no window " t; else if (bad) print bad; exit !(found && !bad) }' \
        "$work/windows" >"$work/minimise" || fail "$2 has the compositor's minimise: $(cat "$work/minimise")"
}
# Every window of the game lies inside the screen, frame and all.
listed_inside() { # what
    has_window_list || return 0
    list_windows "$1"
    awk -F'\t' -v w=1024 -v h=768 '{ split($2, f, ","); if (f[1] < 0 || f[2] < 0 || f[1] + f[3] > w || f[2] + f[4] > h) bad = bad $0 "; " }
        END { if (bad) print bad; exit bad != "" }' "$work/windows" >"$work/outside" ||
        fail "$1: the compositor lists a window off the screen: $(cat "$work/outside")"
}

"$program" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)
wait_until "the program never showed on the accessibility bus" grep -q '^application tallyroll$' "$heard"

# Presses a key until the screen reader hears what it does: a window that
# has just been given the keyboard may not have it yet from the compositor
# (weston through XWayland hands it over late).
press_until_heard() { # key pattern what
    local key=$1 pattern=$2
    pressed() {
        keys "$key"
        next_line_matching 2 heard "$pattern"
    }
    wait_until "$3: the screen reader never heard /$pattern/" pressed
}

# Red rolls and claims square 7 by its number.
press_until_heard r '^notice Rolled [1-6], [1-6] and [1-6]\.$' "the board with the keyboard"
keys 7 Return
heard_next '^name Square 7, Red$' "Red's claim by its number"
heard_next '^notice Red claims square 7\. Green to play\.$' "the turn passing to Green"
shoot_settled "$work/board.png" "the board"
cp "$work/board.png" "$shots/$name-board.png"
bars_readable "$work/board.png" "the board"
# The board in the screen's own pixels, not enlarged from half its size
# (detail) nor blurred (crisp edges): natively at every scale; through
# XWayland only measured, for the README's table.
detail=$("$pictures" detail "$work/board.png")
crisp=$("$pictures" crisp "$work/board.png")
echo "the board's picture: detail $detail, crisp edges $crisp"
if [ "$path" = native ] && [ "$scale" -gt 1 ]; then
    awk -v d="$detail" -v c="$crisp" 'BEGIN { exit !(d >= 0.2 && c >= 0.2) }' ||
        fail "the board is not drawn in the screen's own pixels at scale $scale (detail $detail, crisp $crisp)"
fi

# Blue challenges and succeeds.
press_until_heard c '^focus push button Cancel$' "the challenge window with the keyboard"
shoot_settled "$work/challenge.png" "the challenge window"
cp "$work/challenge.png" "$shots/$name-challenge.png"
bars_readable "$work/challenge.png" "the challenge window" dialog
no_minimise '^Tallyroll: Challenge$' "the challenge window"
keys alt+p Down space Return
heard_next '^focus push button Yes$' "the question whether the challenge succeeded"
shoot_settled "$work/box.png" "a message box"
bars_readable "$work/box.png" "a message box" dialog
no_minimise '^Information$' "a message box"
if [ "$compositor" = kwin ]; then
    # As the task bar does: shown again, a window is also activated.
    minimise() { # title true|false
        kwin_script "var windows = workspace.clientList();
for (var i = 0; i < windows.length; i++) if (windows[i].caption == \"$1\") {
    windows[i].minimized = $2;
    if (!$2) workspace.activeClient = windows[i];
}" >/dev/null
    }
    is_minimised() { # title true|false
        windows_listed && awk -F'\t' -v t="$1" -v m="$2" '$1 == t { found = 1; if ($5 != m) bad = 1 }
            END { exit !(found && !bad) }' "$work/windows"
    }
    # The board minimised (its frame is KWin's, with minimise) while the box
    # asks, and shown again: the box is there with it. (KWin hides a box
    # with its board, or keeps it on the screen if it knows it modal.)
    minimise Tallyroll true
    wait_until "KWin did not minimise the board" is_minimised Tallyroll true
    minimise Tallyroll false
    wait_until "the board did not come back" is_minimised Tallyroll false
    wait_until "the message box did not come back with its board" is_minimised Information false
    # The box minimised alone (KWin's keys can, and through XWayland its
    # frame): natively it comes back as soon as the board has the keyboard,
    # at once or after a click on the board, which the box blocks; through
    # XWayland it takes the board down with it, and comes back with it.
    if awk -F'\t' '$1 == "Information" && $4 == "true" { found = 1 } END { exit !found }' "$work/windows"; then
        read -r bx by bw bh < <(awk -F'\t' '$1 == "Tallyroll" { split($3, c, ","); print c[1], c[2], c[3], c[4] }' \
            "$work/windows")
        minimise Information true
        if [ "$path" = native ]; then
            box_back_soon() { wait_for "$(patience 1)" is_minimised Information false; }
            box_back_soon || click_at $((bx + bw / 2)) $((by + bh - 4))
        else
            wait_until "the board stayed on the screen, blocked, with its box minimised" is_minimised Tallyroll true
            minimise Tallyroll false
        fi
        wait_until "the message box stayed minimised" is_minimised Information false
    fi
fi
keys Return
heard_next '^name Square 7, Blue$' "Blue's successful challenge"
heard_next '^focus push button Square 7, Blue$' "the keyboard back on the board after the challenge"

# Blue challenges again and fails: Red takes square 7 back.
press_until_heard c '^focus push button Cancel$' "the challenge window again"
keys alt+p Down space Return
heard_next '^focus push button Yes$' "the question again"
keys Escape
heard_next '^focus .*' "the failed-challenge window"
shoot_settled "$work/failed.png" "the failed-challenge window"
bars_readable "$work/failed.png" "the failed-challenge window" dialog
no_minimise '^Game: Challenge Failed$' "the failed-challenge window"
keys alt+r ctrl+a 7 shift+Tab Return
heard_next '^name Square 7, Red$' "Red's take"
heard_next '^focus push button Square 7, Red$' "the keyboard back on the board after the take"

# The help, and back.
keys F1
heard_next '^focus .*' "the help window"
shoot_settled "$work/help.png" "the help"
cp "$work/help.png" "$shots/$name-help.png"
bars_readable "$work/help.png" "the help"
# Inside the screen: by the compositor's list where it keeps one, else by
# its picture, whose last row and column only the desktop may show.
if has_window_list; then
    listed_inside "the help"
else
    "$pictures" inside "$work/desktop.png" "$work/help.png" >"$work/inside" ||
        fail "the help leaves the screen: $(cat "$work/inside")"
fi
# Where the desktop places the windows (natively, or a tiling desktop), some
# of the board stays in sight round the help, for a click that brings the
# board back. (Through XWayland elsewhere the game places the help itself:
# beside the board where the screen has room.)
if has_window_list && { [ "$path" = native ] || [ "$compositor" = sway ]; }; then
    list_windows "the help"
    awk -F'\t' '$1 == "Tallyroll" { split($2, b, ",") } $1 ~ /^Tallyroll Help/ { split($2, h, ","); help = 1 }
        END { exit !(help && (b[1] < h[1] || b[2] < h[2] || b[1] + b[3] > h[1] + h[3] || b[2] + b[4] > h[2] + h[4])) }' \
        "$work/windows" || fail "the help hides the whole board: $(cat "$work/windows")"
fi
keys Escape
heard_next '^focus .*' "the keyboard back on the board"

# New Game frees the square; Exit ends the game.
keys alt+n
heard_next '^name Square 7, free$' "New Game"
exit_pressed=$(date +%s%N)
keys alt+x
status=0
wait_for_exit "$game" 10 || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status on Exit (124: it did not end)"
echo "Exit: status 0 within $((($(date +%s%N) - exit_pressed) / 1000000)) ms of the keys"

echo "PASS: a whole game on $compositor, $path, at scale $scale"
