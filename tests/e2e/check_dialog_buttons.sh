#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# The two game dialogs under a window manager that honours the Motif hints
# (IceWM): neither offers minimise or maximise, the challenge dialog offers
# no close either, and a request to minimise a dialog leaves the game on
# the screen. openbox draws its buttons whatever the hints say, so the
# real-window test can only read the hints there.
#
#   check_dialog_buttons.sh <tallyroll> <folder for the screenshots>
set -euo pipefail

program=$1
shots=$2
mkdir -p "$shots"
window_manager=icewm
source "$(dirname "$0")/xdisplay.sh"

# The actions the window manager offers on a window, one a line.
allowed_actions() { # window
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -o '_NET_WM_ACTION_[A-Z_]*' | sed 's/_NET_WM_ACTION_//'
}
expect_actions() { # window what offered... -- refused...
    local window=$1 what=$2 actions
    shift 2
    actions=$(allowed_actions "$window")
    while [ "$1" != -- ]; do
        grep -qx "$1" <<<"$actions" || fail "$what does not offer $1: $(tr '\n' ' ' <<<"$actions")"
        shift
    done
    shift
    for action in "$@"; do
        if grep -qx "$action" <<<"$actions"; then fail "$what offers $action"; fi
    done
}
# True once the window manager has named the actions it offers on the
# window (moving, which it offers on every window here, among them).
actions_named() { # window
    allowed_actions "$1" | grep -qx MOVE
}
# Asks the window manager to minimise the dialog as a taskbar or a script
# would; the board and the dialog must still be on the screen a moment later.
expect_minimise_refused() { # dialog what
    xdotool windowminimize "$1"
    sleep 0.5 # a minimising that must not come: nothing shows that it never will
    in_state Normal "$1" || fail "$2 was minimised"
    in_state Normal "$main" || fail "minimising $2 minimised the board"
}
# The number of colours in a strip of the screen.
colours_in() { # left top width height
    import -window root -crop "$3x$4+$1+$2" +repage "$work/strip.png"
    convert "$work/strip.png" -unique-colors -format '%w' info:
}
# The right end of the title bar, two buttons wide, in colours: the title
# bar's own colour alone when the window manager drew no button there (the
# dialog's caption, centred, ends well before it).
title_bar_end_colours() { # window
    local top bottom
    geometry "$1"
    read -r _ _ top bottom <<<"$(frame_extents "$1")"
    # Inside the frame's border: from its inner edge up to the client.
    colours_in $((X + WIDTH - 40)) $((Y - top + bottom)) 40 $((top - 2 * bottom))
}

"$program" >"$work/tallyroll.log" 2>&1 &
pids+=($!)
main=$(window_named '^Tallyroll$')
wait_until "the board was never framed" frame_extents "$main" >/dev/null
# The board keeps its minimise and, as its layout asks, offers no maximise.
expect_actions "$main" "the board" MINIMIZE -- MAXIMIZE_HORZ MAXIMIZE_VERT
board_colours=$(title_bar_end_colours "$main")

# Red claims 7, Green claims 8, and Red challenges Green.
xdotool windowactivate --sync "$main" key r 7 Return r 8 Return alt+c
challenge=$(window_named '^Tallyroll: Challenge$')
wait_until "the challenge dialog was never framed" frame_extents "$challenge" >/dev/null
wait_until "the window manager named no actions on the challenge dialog" actions_named "$challenge"
expect_actions "$challenge" "the challenge dialog" MOVE -- MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT CLOSE
colours=$(title_bar_end_colours "$challenge")
[ "$colours" -eq 1 ] ||
    fail "the challenge dialog's title bar ends in $colours colours, not its own one: a button is drawn there"
# The same strip of the board's title bar holds its buttons; this is what
# the check above would see if the dialog had them.
[ "$board_colours" -gt 1 ] || fail "the board's title bar shows no buttons to compare with"
import -window root "$shots/dialog-buttons-challenge.png"
expect_minimise_refused "$challenge" "the challenge dialog"

# The challenge fails: Green chooses a square to take from Red in the other
# dialog, which has a close button (its Close cancels) and still no minimise.
xdotool windowactivate --sync "$challenge" key alt+p space Return
box=$(window_named '^Information$')
xdotool windowactivate --sync "$box" key Escape
failed=$(window_named '^Game: Challenge Failed$')
wait_until "the failed-challenge dialog was never framed" frame_extents "$failed" >/dev/null
wait_until "the window manager named no actions on the failed-challenge dialog" actions_named "$failed"
expect_actions "$failed" "the failed-challenge dialog" MOVE CLOSE -- MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT
expect_minimise_refused "$failed" "the failed-challenge dialog"
import -window root "$shots/dialog-buttons-failed.png"
xdotool windowactivate --sync "$failed" key Escape
wait_until "Esc did not close the failed-challenge dialog" no_window_named '^Game: Challenge Failed$'
xdotool windowactivate --sync "$main" key alt+x
wait_until "Alt+X did not end the program" no_window_named '^Tallyroll$'
