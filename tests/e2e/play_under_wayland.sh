#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# A whole game natively on Wayland, under a headless sway, by keys and a
# pointer as a player plays it: a roll and a claim, a successful and a
# failed challenge, New Game and the help. On the way it checks what a
# Wayland compositor makes hard: no window drawn with frames of Qt's own,
# every window floating at its own size, an open dialog brought back in
# front by C, a message box that gets its keys back after a click on the
# board under it, New Game leaving the board where it was with the open
# dialog still there, and F1 and Help > Rules bringing the help window
# back in front. Squares are checked on the picture the compositor shows.
# Leaves a picture of the board and the challenge window in the screenshot
# folder (wayland-x<scale>.png). Skipped without sway, wtype, grim or Qt's
# Wayland plugin.
#
#   play_under_wayland.sh <tallyroll> <wlpointer> <screenshot folder> <scale>
set -uo pipefail

program=$1
pointer_tool=$2
shots=$3
scale=${4:-1}
mkdir -p "$shots"
game=0
# A screen as large, in the scale's pixels, as the one the windows are laid out for.
screen_width=$((1024 * scale))
screen_height=$((768 * scale))
source "$(dirname "$0")/waylandsession.sh"
export QT_SCALE_FACTOR=$scale

board='Tallyroll'
challenge='Tallyroll: Challenge'
failed='Game: Challenge Failed'
box='Information'

# A click in the board's client area, below its menu bar, at a point of
# the stored 96-dpi layout.
click_board() { # x y
    local height
    height=$(game_window "$board" | cut -f6) || fail "no board to click"
    click_in "$board" "$1" "$(awk -v h="$height" -v y="$2" -v s="$scale" 'BEGIN { print int(h / s - 379 + y) }')"
}
# A point of the board's background, clear of the dialogs the compositor
# centres on the screen.
click_board_background() { click_board 60 100; }
# The colour shown at the centre of square panel at left, top of the
# board's layout, as "r,g,b".
square_colour() { # left top
    local line
    line=$(game_window "$board") || return 0
    shoot "$work/look.png"
    local x y
    read -r x y < <(awk -F'\t' -v px="$(($1 + 8))" -v py="$(($2 + 8))" -v s="$scale" \
        '{ print int($3 + px * s), int($4 + $6 - (379 - py) * s) }' <<<"$line")
    convert "$work/look.png" -format "%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]" info:
}
square_is() { # left top r,g,b
    [ "$(square_colour "$1" "$2")" = "$3" ]
}
# The players' prompts beside their names (from 152, 208 of the board's
# layout, as wide as the room up to the ring and as high as the four rows
# and a wrapped line), as a picture in `file`.
prompts_picture() { # file
    local line x y
    line=$(game_window "$board") || return 1
    shoot "$work/look.png"
    read -r x y < <(awk -F'\t' -v s="$scale" '{ print int($3 + 152 * s), int($4 + $6 - (379 - 208) * s) }' <<<"$line")
    convert "$work/look.png" -crop "$((228 * scale))x$((102 * scale))+$x+$y" +repage "$1"
}
prompts_changed() {
    prompts_picture "$work/prompts-now.png" &&
        [ "$(compare -metric AE "$work/prompts-before.png" "$work/prompts-now.png" null: 2>&1)" != 0 ]
}
# R rolls: the player's prompt turns from rolling to choosing a square.
roll() {
    prompts_picture "$work/prompts-before.png" || fail "no board to roll on"
    keys r
    wait_until "R did not change the player's prompt: no roll" prompts_changed
}
# The window of that title is the topmost of the game's windows.
on_top() { [ "$(game_windows | tail -1 | cut -f1)" = "$1" ]; }
in_front() { has_keyboard "$1" && on_top "$1"; }
# x, y, width and height of a window.
place_of() { game_window "$1" | cut -f3-6; }
# The window floats at exactly its own size times the scale (Qt drew no
# frame of its own round it: the compositor draws the title).
floats_at_size() { # title width [height]
    local line
    line=$(game_window "$1") || fail "no window $1"
    [ "$(cut -f7 <<<"$line")" = floating ] || fail "$1 does not float: $line"
    [ "$(cut -f5 <<<"$line")" -eq $(($2 * scale)) ] ||
        fail "$1 is $(cut -f5 <<<"$line") pixels wide, not $(($2 * scale)): a frame drawn by Qt, or resized by the compositor"
    [ -z "${3:-}" ] || [ "$(cut -f6 <<<"$line")" -eq $(($3 * scale)) ] ||
        fail "$1 is $(cut -f6 <<<"$line") pixels high, not $(($3 * scale))"
}

red=255,0,0
green=0,128,0
blue=0,0,255
square8=(86 353)
square9=(46 353)

"$program" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)
wait_until "the board never had the keyboard: $(game_windows)" has_keyboard "$board"
wait_until "the splash window stayed" no_window 'About Tallyroll'
[ -z "$(game_windows | grep -v "^$board"$'\t')" ] || fail "windows besides the board: $(game_windows)"
floats_at_size "$board" 426

# Red rolls and claims square 8 with a click.
roll
click_board $((${square8[0]} + 8)) $((${square8[1]} + 8))
wait_until "square 8 did not turn red: $(square_colour "${square8[@]}")" square_is "${square8[@]}" "$red"

# Green challenges, chooses Blue, then clicks the board: the board comes
# in front. C brings the dialog back in front with the keyboard and with
# the choice made: OK asks whether the challenge succeeded.
keys c
wait_until "the challenge window did not come in front" in_front "$challenge"
floats_at_size "$challenge" 268 166
keys -M alt p -m alt -k Down -k space
click_board_background
wait_until "the board did not take the keyboard from the challenge window" in_front "$board"
keys c
wait_until "C did not bring the challenge window back in front: $(game_windows)" in_front "$challenge"
shoot "$shots/wayland-x$scale.png"
keys -k Return
wait_until "OK did not ask whether the challenge succeeded (the choice was lost?): $(game_windows)" \
    in_front "$box"

# A click on the board under the box: the box gets the keyboard back.
click_board_background
wait_until "the message box did not get the keyboard back after a click on the board: $(game_windows)" \
    in_front "$box"
keys -k Return
wait_until "Blue's successful challenge did not recolour square 8" square_is "${square8[@]}" "$blue"
wait_until "the challenge window stayed open" no_window "$challenge"
wait_until "the board did not get the keyboard back" has_keyboard "$board"

# Blue challenges again and fails (No): Red takes square 8 back.
keys c
wait_until "the challenge window did not open again" in_front "$challenge"
keys -M alt p -m alt -k Down -k space -k Return
wait_until "no question after OK" in_front "$box"
keys -k Escape
wait_until "the failed-challenge window did not come in front: $(game_windows)" in_front "$failed"
floats_at_size "$failed" 268 158
keys -M alt r -m alt -M ctrl a -m ctrl 8 -M shift -k Tab -m shift -k Return
wait_until "Red's take did not recolour square 8" square_is "${square8[@]}" "$red"
wait_until "the failed-challenge window stayed open" no_window "$failed"

# Green rolls and claims square 9.
wait_until "the board did not get the keyboard back after the take" has_keyboard "$board"
roll
click_board $((${square9[0]} + 8)) $((${square9[1]} + 8))
wait_until "square 9 did not turn green" square_is "${square9[@]}" "$green"

# New Game with the challenge window open behind the board: the board is
# reset where it is, and the window stays open where it was.
keys c
wait_until "the challenge window did not open" in_front "$challenge"
click_board_background
wait_until "the board did not take the keyboard" in_front "$board"
# Moved by the player away from where the compositor first put it.
swaymsg "[title=\"^$board\$\"] move position 10 10" >/dev/null
wait_until "sway did not move the board" eval 'place_of "$board" | grep -q "^1[0-9]	"'
board_before=$(place_of "$board")
challenge_before=$(place_of "$challenge")
keys -M alt n -m alt
wait_until "New Game did not free square 8" eval '! square_is "${square8[@]}" "$red"'
wait_until "New Game did not free square 9" eval '! square_is "${square9[@]}" "$green"'
# A move that must not come: nothing shows that it never will, so the
# places are checked a moment after New Game.
sleep 0.5
[ "$(place_of "$board")" = "$board_before" ] ||
    fail "New Game moved the board from $board_before to $(place_of "$board")"
[ "$(place_of "$challenge")" = "$challenge_before" ] ||
    fail "New Game moved or closed the challenge window: $(game_windows)"
in_front "$board" || fail "the board lost the keyboard or its place in front in New Game: $(game_windows)"
swaymsg "[title=\"^$challenge\$\"] focus" >/dev/null
wait_until "the challenge window did not take the keyboard" has_keyboard "$challenge"
keys -k Escape
wait_until "Esc did not close the challenge window" no_window "$challenge"
wait_until "the board did not get the keyboard back" has_keyboard "$board"

# The help: F1 opens it floating at its own size; after a click on the
# board, F1 and Help > Rules each bring it back in front.
keys -k F1
help=$(wait_for "$(patience 20)" eval 'game_windows | grep -o "^Tallyroll Help[^	]*"' | head -1)
[ -n "$help" ] || fail "F1 opened no help window: $(game_windows)"
wait_until "the help window did not come in front" in_front "$help"
line=$(game_window "$help")
[ "$(cut -f7 <<<"$line")" = floating ] || fail "the help window is tiled, not floating: $line"
[ "$(cut -f5 <<<"$line")" -lt "$screen_width" ] && [ "$(cut -f6 <<<"$line")" -lt "$screen_height" ] ||
    fail "the help window fills the screen: $line"
for way in F1 help-menu; do
    # Moved aside, as a player would, so that the board can be clicked.
    aside=$(($(game_window "$board" | cut -f3) + 80 * scale))
    swaymsg "[title=\"^$help\$\"] move position $aside 0" >/dev/null
    click_board_background
    wait_until "the board did not take the keyboard from the help" in_front "$board"
    case $way in
    F1) keys -k F1 ;;
    help-menu) keys -M alt h -m alt r ;;
    esac
    wait_until "$way did not bring the help window back in front: $(game_windows)" in_front "$help"
done
keys -k Escape
wait_until "Esc did not close the help window" no_window "$help"
wait_until "the board did not get the keyboard back from the help" has_keyboard "$board"

# Exit: every window goes. How the process ends is the exit test's matter.
keys -M alt x -m alt
wait_until "a window stayed after Exit: $(game_windows)" eval '[ -z "$(game_windows)" ]'
echo "PASS: a whole game natively under Wayland at scale $scale"
