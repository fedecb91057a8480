#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Plays Tallyroll as a new user would: the real program in a real X window
# under Xvfb with a window manager, driven by real keys and mouse clicks and
# checked by the colours on the screen.
#
#   play_in_a_real_window.sh <tallyroll> <mapwatch> <folder for the screenshots>
set -euo pipefail

program=$1
mapwatch=$2
shots=$3
mkdir -p "$shots"
source "$(dirname "$0")/xdisplay.sh"

# Starts the program under mapwatch, which logs in $maps each window it
# maps and unmaps and, at the end, its exit code; $game is the program.
runs=0
start_program() { # [environment assignments...]
    runs=$((runs + 1))
    maps="$work/maps-$runs.log"
    env "$@" "$mapwatch" -t 90 "$program" >"$maps" 2>"$work/tallyroll-$runs.log" &
    pids+=($!)
    wait_until "the program did not start" grep -q '^start ' "$maps"
    game=$(awk '/^start / {print $2}' "$maps")
}
# Waits for the program to end by itself and checks that it left with exit code 0.
expect_exit_zero() { # what ended it
    wait_until "$1 did not end the program" grep -q '^exit ' "$maps"
    local status
    status=$(awk '/^exit / {print $3}' "$maps")
    [ "$status" -eq 0 ] || fail "$1 ended the program with exit code $status"
    if kill -0 "$game" 2>/dev/null; then fail "$1 left the program's process running"; fi
}
# Milliseconds from the program's start until it mapped (or unmapped) `name`.
# The name is what follows the fixed fields: four for a map, three for an unmap.
map_time() {
    awk -v what="$1" -v name="$2" '$1 == what {
        fixed = what == "map" ? 4 : 3
        line = $0
        for (i = 0; i < fixed; ++i) sub(/^[^ ]* /, "", line)
        if (line == name) { print int($2); exit }
    }' "$maps"
}

# The window, frame and all, stands in the middle of the 1024 x 768 screen.
expect_centred() { # window what
    local l r t b
    geometry "$1"
    read -r l r t b <<<"$(frame_extents "$1")"
    local cx=$(((X - l) * 2 + WIDTH + l + r)) cy=$(((Y - t) * 2 + HEIGHT + t + b))
    ((cx >= 1022 && cx <= 1026 && cy >= 766 && cy <= 770)) ||
        fail "$2 is not centred with its frame: frame at $((X - l)),$((Y - t)), $((WIDTH + l + r)) x $((HEIGHT + t + b))"
}
# True when `upper` stands above `lower` in the window manager's stacking order.
stacked_above() { # upper lower
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do printf '%d\n' "$id"; done)
    local upper_at lower_at
    upper_at=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
    lower_at=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
    [ -n "$upper_at" ] && [ -n "$lower_at" ] && [ "$upper_at" -gt "$lower_at" ]
}

# A click on the board where nothing answers it: between the dice and the buttons.
# The pause gives the window manager the time to restack after the click,
# which it may or may not do: nothing shows a restacking that never comes.
click_on_the_board() {
    xdotool windowactivate --sync "$main"
    click_at 330 140
    sleep 0.3
}
# The dialog stands above the board, and still does a moment later.
stay_above() { # dialog what
    stacked_above "$1" "$main" || fail "$2 went below the board after a click on the board"
    sleep 0.3 # as above: a late restacking shows only if it comes
    stacked_above "$1" "$main" || fail "$2 went below the board after a click on the board"
}
# How many times the board has been mapped so far.
board_maps() { grep -cE '^map [^ ]+ [^ ]+ [^ ]+ Tallyroll$' "$maps" || true; }
# New Game hides the board and shows it again, and the board takes the
# keyboard back: true once it has been mapped again since `before` maps and
# has the keyboard.
shown_again() { # before
    [ "$(board_maps)" -gt "$1" ] && has_keyboard "$main"
}
# Sends the keys or click that start a new game (xdotool's arguments), and
# waits until the board is back with the keyboard.
new_game() { # xdotool-arguments...
    local before
    before=$(board_maps)
    xdotool "$@"
    wait_until "New Game did not show the board again with the keyboard" shown_again "$before"
}

# A dialog asks for no minimise or maximise button (Motif hints naming the
# decorations: border and title, and no buttons) and cannot be maximised.
# openbox draws its buttons whatever the hints say; check_dialog_buttons.sh
# shows the hints at work under a window manager that honours them.
expect_no_minimise() { # window what
    local hints decorations
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS)
    grep -q '= 0x3, ' <<<"$hints" || fail "$2 names no decorations: $hints"
    decorations=$(awk -F', ' '{print $3}' <<<"$hints")
    (((decorations & 0x61) == 0)) || fail "$2 asks for minimise or maximise buttons: $hints"
    case "$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)" in
    *MAXIMIZE*) fail "$2 can be maximised" ;;
    esac
}

answer_message() { # key
    local box
    box=$(window_named '^Information$')
    xdotool windowactivate --sync "$box" key "$1"
    wait_until "the message box did not close" no_window_named '^Information$'
}

# Start-up: the splash first, unframed and centred; the board appears while
# the splash is up, and takes the keyboard at once.
start_program
main=$(window_named '^Tallyroll$')
splash_at=$(map_time map 'About Tallyroll')
main_at=$(map_time map 'Tallyroll')
[ -n "$splash_at" ] || fail "the splash window was never mapped"
[ "$splash_at" -le "$main_at" ] || fail "the splash was mapped at $splash_at ms, after the main window at $main_at ms"
grep -q "^map [0-9.]* 0x[0-9a-f]* 290x168+367+300 About Tallyroll$" "$maps" ||
    fail "the splash is not 290 x 168 in the middle of the screen: $(grep 'About Tallyroll' "$maps" | head -1)"
splash=$(visible_windows '^About Tallyroll$' | head -1) || true
[ -n "$splash" ] || fail "the splash was gone when the main window appeared"
case "$(frame_extents "$splash")" in "" | "0 0 0 0") ;; *) fail "the window manager framed the splash" ;; esac
# R rolls at once: a second R is refused with a message.
xdotool key r r
answer_message Return
visible_windows '^About Tallyroll$' >/dev/null || fail "the splash closed within the first seconds"
# The other three pass, so that Red starts the game afresh.
xdotool key f f f f

wait_until "the main window was never framed" frame_extents "$main"
expect_centred "$main" "the main window"
geometry "$main"
[ "$WIDTH" -eq 426 ] || fail "client area is $WIDTH pixels wide, not 426"
menu=$((HEIGHT - 379))
[ "$menu" -gt 10 ] && [ "$menu" -lt 40 ] || fail "odd menu bar height $menu"
left=$X
top=$((Y + menu))

# The colour at a point of the client area, as #RRGGBB.
colour_at() {
    import -window root -crop "1x1+$((left + $1))+$((top + $2))" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-F]\{6\}' | head -1
}
expect_colour() { # x y colour what
    wait_until "$4: expected $3 at ($1, $2), saw $(colour_at "$1" "$2")" test "$(colour_at "$1" "$2")" = "$3"
}
# Clicks a square's field and waits for it to take the claimer's colour.
claim() { # square colour what
    local x y
    read -r x y <<<"$(square_centre "$1")"
    click_at "$x" "$y"
    expect_colour "$x" "$y" "$2" "$3"
}
click_at() {
    xdotool mousemove "$((left + $1))" "$((top + $2))" click 1
}
square_centre() { # square number -> "x y" of its field's centre
    local n=$1
    local -a xs=(365 325 285 245 206 166 126 86 46)
    local -a ys=(326 290 254 217 181 145 109 72 36)
    if ((n <= 9)); then echo "$((xs[n - 1] + 8)) 361"
    elif ((n <= 18)); then echo "16 $((ys[n - 10] + 8))"
    elif ((n <= 27)); then echo "$((xs[27 - n] + 8)) 15"
    else echo "409 $((ys[36 - n] + 8 + 1))"
    fi
}

face=$(colour_at 16 161)
echo "button face is $face"

# The board as it opens; the screenshot goes into the README.
expect_colour 134 64 '#000000' "the left die's top corner"
expect_colour 102 62 '#C0C0C0' "the left die's frame"
import -window root -crop "$((WIDTH + 2))x$((HEIGHT + 30))+$((X - 1))+$((Y - 29))" "$shots/tallyroll-start.png"

# A click on a square before rolling is refused; a double click shows one box.
read -r sx sy <<<"$(square_centre 8)"
xdotool mousemove "$((left + sx))" "$((top + sy))" click --repeat 2 --delay 80 1
answer_message Return
expect_colour "$sx" "$sy" "$face" "square 8 after the refused double click"

# Red rolls with the R key and claims square 7 with the mouse.
xdotool windowactivate --sync "$main" key r
read -r sx sy <<<"$(square_centre 7)"
click_at "$sx" "$sy"
expect_colour "$sx" "$sy" '#FF0000' "square 7 claimed by red"

# Green challenges with Alt+C, names Green with the keyboard and says Yes.
xdotool key alt+c
challenge=$(window_named '^Tallyroll: Challenge$')
wait_until "the challenge dialog was never framed" frame_extents "$challenge"
expect_centred "$challenge" "the challenge dialog"
# The dialog has neither a minimise nor a maximise button, nor the actions.
expect_no_minimise "$challenge" "the challenge dialog"
# openbox's own minimise on the dialog takes the whole game, as the board's
# minimise does; Alt+Tab brings it back with the dialog still above the
# board, and the dialog answers the keys below.
xdotool windowminimize "$challenge"
wait_until "minimising the dialog left the board on the screen" in_state Iconic "$main"
xdotool key alt+Tab
wait_until "Alt+Tab did not bring the board back" in_state Normal "$main"
wait_until "Alt+Tab did not bring the challenge dialog back" in_state Normal "$challenge"
stacked_above "$challenge" "$main" || fail "the challenge dialog came back below the board"
xdotool windowactivate --sync "$challenge" key alt+p space Return
answer_message Return
expect_colour "$sx" "$sy" '#008000' "square 7 handed to the green challenger"
wait_until "the challenge dialog did not close" no_window_named '^Tallyroll: Challenge$'

# Green challenges again and fails: Red takes square 7 back with the mouse.
xdotool windowactivate --sync "$main" key c
challenge=$(window_named '^Tallyroll: Challenge$')
xdotool windowactivate --sync "$challenge" key alt+p space Return
answer_message Escape
failed=$(window_named '^Game: Challenge Failed$')
expect_no_minimise "$failed" "the failed-challenge dialog"
geometry "$failed"
ok_x=$((X + 144 + 44)); ok_y=$((Y + 104 + 16))
xdotool mousemove "$ok_x" "$ok_y" click 1
answer_message Return
xdotool mousemove "$ok_x" "$ok_y" click 1
expect_colour "$sx" "$sy" '#FF0000' "square 7 taken back by red"
wait_until "the failed-challenge dialog did not close" no_window_named '^Game: Challenge Failed$'

# A challenge settles only the claim it named. Green challenges Red's 7,
# then rolls and claims 30 while the dialog is open: neither Yes (Blue
# challenging) nor No (Green challenging) changes a square or offers a take,
# and the dialog stays open until Esc.
xdotool windowactivate --sync "$main" key c
challenge=$(window_named '^Tallyroll: Challenge$')
xdotool windowactivate --sync "$main" key r
claim 30 '#008000' "square 30 claimed by green during the challenge"
read -r tx ty <<<"$(square_centre 30)"
xdotool windowactivate --sync "$challenge" key alt+p Down space Return
answer_message Return
expect_colour "$tx" "$ty" '#008000' "square 30 after a Yes for an earlier claim"
expect_colour "$sx" "$sy" '#FF0000' "square 7 after a Yes once another claim was made"
visible_windows '^Tallyroll: Challenge$' >/dev/null || fail "a Yes for an earlier claim closed the dialog"
xdotool windowactivate --sync "$challenge" key alt+p Up Return
answer_message Escape
# A window that must not come: nothing shows that it never will, so the
# check is made a moment after the answer.
sleep 0.3
no_window_named '^Game: Challenge Failed$' || fail "a No for an earlier claim offered a take"
visible_windows '^Tallyroll: Challenge$' >/dev/null || fail "a No for an earlier claim closed the dialog"
xdotool windowactivate --sync "$challenge" key Escape
wait_until "Esc did not close the challenge dialog" no_window_named '^Tallyroll: Challenge$'

# New Game clears the board and leaves the window where it was.
geometry "$main"
before="$X,$Y"
new_game windowactivate --sync "$main" key alt+n
geometry "$main"
after="$X,$Y"
[ "$before" = "$after" ] || fail "New Game moved the window: $before, then $after"
expect_colour "$sx" "$sy" "$face" "square 7 after New Game"

# New Game while a challenge is being settled leaves the dialog open; Esc
# then closes it.
xdotool key r
read -r fx fy <<<"$(square_centre 5)"
claim 5 '#FF0000' "square 5 claimed by red"
xdotool windowactivate --sync "$main" key c
challenge=$(window_named '^Tallyroll: Challenge$')
new_game windowactivate --sync "$main" key alt+n
visible_windows '^Tallyroll: Challenge$' >/dev/null || fail "New Game closed the challenge dialog"
expect_colour "$fx" "$fy" "$face" "square 5 after New Game"
wait_until "the challenge dialog stayed below the board after New Game" stacked_above "$challenge" "$main"
# A click on the board must not put it below either: the desktop has to
# know again that the dialog belongs to the board.
click_on_the_board
stay_above "$challenge" "the challenge dialog"
xdotool windowactivate --sync "$challenge" key Escape
wait_until "Esc did not close the challenge dialog" no_window_named '^Tallyroll: Challenge$'

# The same with the failed-challenge dialog open: Red claims 6, Green claims
# 9, Red challenges that and fails, and New Game comes while Green chooses.
xdotool windowactivate --sync "$main" key r
claim 6 '#FF0000' "square 6 claimed by red"
xdotool key r
claim 9 '#008000' "square 9 claimed by green"
xdotool windowactivate --sync "$main" key c
challenge=$(window_named '^Tallyroll: Challenge$')
xdotool windowactivate --sync "$challenge" key alt+p space Return
answer_message Escape
failed=$(window_named '^Game: Challenge Failed$')
new_game windowactivate --sync "$main" key alt+n
wait_until "the failed-challenge dialog stayed below the board after New Game" stacked_above "$failed" "$main"
click_on_the_board
stay_above "$failed" "the failed-challenge dialog"
xdotool windowactivate --sync "$failed" key Escape
wait_until "Esc did not close the failed-challenge dialog" no_window_named '^Game: Challenge Failed$'

# New Game by a click on the menu bar leaves the keyboard with the board,
# for a mouse player too: F1 opens the help at once, with no click on the
# board first, and Esc closes it again.
geometry "$main"
new_game mousemove $((X + 20)) $((Y + 8)) click 1
xdotool key F1
window_named '^Tallyroll Help: Rules of the game$' >/dev/null
xdotool key Escape
wait_until "Esc did not close the help window" no_window_named '^Tallyroll Help'
xdotool key F1
window_named '^Tallyroll Help: Rules of the game$' >/dev/null
xdotool key Escape
wait_until "the help window did not give the keyboard back to the board" no_window_named '^Tallyroll Help'

# The splash closed by itself five seconds after start-up, not later than seven.
wait_until "the splash window never closed" test -n "$(map_time unmap 'About Tallyroll')"
closed_at=$(map_time unmap 'About Tallyroll')
((closed_at >= 5000 && closed_at < 7000)) || fail "the splash closed $closed_at ms after start-up"

# Help: F1 on the board opens the rules; the Help menu opens the other
# topics in the same window.
xdotool windowactivate --sync "$main" key F1
window_named '^Tallyroll Help: Rules of the game$' >/dev/null
xdotool windowactivate --sync "$main" key alt+h o
window_named '^Tallyroll Help: Getting Tallyroll$' >/dev/null
xdotool windowactivate --sync "$main" key alt+h r
window_named '^Tallyroll Help: Rules of the game$' >/dev/null
[ "$(visible_windows '^Tallyroll Help' | wc -l)" -eq 1 ] || fail "help opened a second window"

# Closing the board from its title bar with a challenge dialog open ends the
# program without a question.
xdotool windowactivate --sync "$main" key r
claim 12 '#FF0000' "square 12 claimed by red"
xdotool key c
window_named '^Tallyroll: Challenge$' >/dev/null
geometry "$main"
read -r l r t b <<<"$(frame_extents "$main")"
# openbox's close button is the rightmost one on the title bar.
xdotool mousemove "$((X + WIDTH + r - 12))" "$((Y - t / 2 - 1))" click 1
expect_exit_zero "the main window's close button"

# Exit while the splash is still up ends the program at once.
start_program
main=$(window_named '^Tallyroll$')
visible_windows '^About Tallyroll$' >/dev/null || fail "the splash closed within the first seconds"
xdotool windowactivate --sync "$main" key alt+x
expect_exit_zero "Exit with the splash up"
[ -z "$(map_time unmap 'About Tallyroll')" ] || [ "$(map_time unmap 'About Tallyroll')" -lt 5000 ] ||
    fail "the splash outlived Exit"

# A message box takes every key until it is answered, Alt+X too: the game
# waits for the answer, and Exit works at once after it.
start_program
main=$(window_named '^Tallyroll$')
xdotool windowactivate --sync "$main" key r r
box=$(window_named '^Information$')
xdotool mousemove "$((left + 16))" "$((top + 161))" click 1 # a click on the board leaves the box in charge
xdotool key alt+x
sleep 0.5 # an end that must not come: the check is made a moment after the key
kill -0 "$game" 2>/dev/null || fail "Alt+X ended the game under an open message box"
[ "$(xdotool getactivewindow)" = "$box" ] || fail "a click on the board took the keyboard from the message box"
xdotool key Return
wait_until "the message box did not close" no_window_named '^Information$'
xdotool windowactivate --sync "$main" key alt+x
expect_exit_zero "Alt+X after the message box"

# A logout, Ctrl+C and a closed terminal end the game as Exit does, with
# exit code 0: the splash up for one, a dialog open for another.
for signal in TERM INT HUP; do
    start_program
    main=$(window_named '^Tallyroll$')
    if [ "$signal" = INT ]; then
        xdotool windowactivate --sync "$main" key r
        claim 11 '#FF0000' "square 11 claimed by red before SIGINT"
        xdotool key c
        window_named '^Tallyroll: Challenge$' >/dev/null
    fi
    kill -"$signal" "$game"
    expect_exit_zero "SIG$signal"
done

# On a screen scaled by two the window is taller than the screen: it sits at
# the top with its title bar on the screen, where it can be moved.
start_program QT_SCALE_FACTOR=2
main=$(window_named '^Tallyroll$')
wait_until "the main window at scale 2 was never framed" frame_extents "$main"
# The program moves the window once the frame is known.
frame_at_top() {
    geometry "$main"
    read -r l r t b <<<"$(frame_extents "$main")"
    [ "$((Y - t))" -eq 0 ]
}
wait_for "$(patience 10)" frame_at_top || fail "at scale 2 the window's frame starts at y = $((Y - t)), not 0"
# Exit ends the program with the help viewer open too.
xdotool windowactivate --sync "$main" key F1
window_named '^Tallyroll Help: Rules of the game$' >/dev/null
xdotool windowactivate --sync "$main" key alt+x
expect_exit_zero "Exit at scale 2 with the help open"
echo "PASS: played a game in a real window"
