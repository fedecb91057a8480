#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Plays a whole game with the keyboard alone, in the real program under
# Xvfb, and follows it as a screen reader does: through AT-SPI, on a
# private session bus with the accessibility bus a desktop starts.
#
#   play_by_keyboard.sh <tallyroll> <folder for the screenshots> [scale]
set -euo pipefail

program=$1
shots=$2
scale=${3:-1}
mkdir -p "$shots"
screen_size=1280x1024 # the whole board at scale 2
source "$(dirname "$0")/requirements.sh"
need_tool xkbset xkbset
need_a11y_tools
source "$(dirname "$0")/xdisplay.sh"

source "$(dirname "$0")/a11ysession.sh"
heard="$work/heard.log"
: >"$work/listener.log"
/usr/bin/python3 "$(dirname "$0")/atspi_listen.py" >"$heard" 2>"$work/listener.log" &
pids+=($!)
wait_until "the AT-SPI listener did not start: $(cat "$work/listener.log")" grep -q '^ready$' "$heard"

QT_SCALE_FACTOR=$scale "$program" >"$work/tallyroll.log" 2>&1 &
game=$!
pids+=($game)
main=$(window_named '^Tallyroll$')
wait_until "the program never showed on the accessibility bus" grep -q '^application tallyroll$' "$heard"
# The board takes the keyboard while the splash is still up; the keys go
# to it all the same.
wait_until "the board never took the keyboard" has_keyboard "$main"

# Waits until the screen reader has been told a line matching `pattern`
# after the last one found, and says what it heard when it was not.
heard() { cat "$heard"; }
heard_next() { # pattern what
    next_line_matching 5 heard "$1" && return 0
    echo "--- heard so far:" >&2
    cat "$heard" >&2
    fail "$2: the screen reader never heard /$1/"
}
# A short pause after each key stroke: the next one would otherwise reach
# the program before it has opened the window the keys are meant for, and
# nothing outside the program shows that it has taken a key.
keys() { xdotool key --clearmodifiers "$@"; sleep 0.15; }
# Every object the program shows is told where it is on the screen: each
# of its windows (an open menu too) where the X server has it, everything
# else inside its window; the objects named (ROLE|NAME) among them.
places_right() { # what ROLE|NAME...
    # A window may still be on its way to the screen on a busy machine: the
    # check is tried again until it holds or the wait runs out.
    local what=$1 id deadline=$((SECONDS + $(patience 5)))
    shift
    while :; do
        : >"$work/windows"
        for id in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
            geometry "$id"
            echo "$X $Y $WIDTH $HEIGHT" >>"$work/windows"
        done
        "$(dirname "$0")/atspi_extents.py" --check "$work/windows" "$@" >"$work/places" && break
        if [ "$SECONDS" -ge "$deadline" ]; then
            cat "$work/places" >&2
            echo "--- the screen reader last heard:" >&2
            tail -8 "$heard" >&2
            fail "$what: the screen reader is told wrong places"
        fi
        sleep 0.2
    done
    echo "$what: $(head -1 "$work/places")"
}

# Red rolls and hears the dice; types 7, moves Left to 8 and claims it.
xdotool windowactivate --sync "$main"
keys r
heard_next '^notice Rolled [1-6], [1-6] and [1-6]\.$' "a roll"
keys 7
heard_next '^focus push button Square 7, free$' "the cursor typed to 7"
keys Left
heard_next '^focus push button Square 8, free$' "the cursor moved left to 8"
keys Return
heard_next '^name Square 8, Red$' "Red's claim by Enter"
heard_next '^notice Red claims square 8\. Green to play\.$' "the claim and the turn passing to Green"
import -window root "$shots/keyboard-cursor-x$scale.png"

# Where the screen reader is told things are is where they are on the
# screen, in the screen's own pixels, at every scale: the window, square 8
# (red now), a die (its picture's grey frame starts at its top-left corner,
# on the window's lighter face) and Roll Dice, which a click at the middle
# of its place presses, as a screen reader's "move the pointer here" does.
read -r wx wy ww wh < <("$(dirname "$0")/atspi_extents.py" "frame|Tallyroll")
geometry "$main"
[ "$wx $wy $ww $wh" = "$X $Y $WIDTH $HEIGHT" ] ||
    fail "the screen reader places the window at $wx,$wy ${ww}x$wh; it is at $X,$Y ${WIDTH}x$HEIGHT"
read -r sx sy sw sh < <("$(dirname "$0")/atspi_extents.py" "Square 8, Red")
read -r dx dy dw dh < <("$(dirname "$0")/atspi_extents.py" "Left die, *")
[ -n "$sw" ] && [ -n "$dw" ] || fail "square 8 or the left die is not on the accessibility bus"
pixel() { convert "$shots/keyboard-cursor-x$scale.png" -format "%[pixel:p{$1,$2}]" info:; }
[ "$(pixel $((sx + sw / 2)) $((sy + sh / 2)))" = "srgb(255,0,0)" ] ||
    fail "the middle of square 8's place ($sx,$sy ${sw}x$sh) is $(pixel $((sx + sw / 2)) $((sy + sh / 2))), not red"
[ "$(pixel "$dx" "$dy")" = "srgb(192,192,192)" ] && [ "$(pixel $((dx - 1)) "$dy")" != "srgb(192,192,192)" ] &&
    [ "$(pixel $((dx + dw - 1)) $((dy + dh - 1)))" = "srgb(255,255,255)" ] &&
    [ "$(pixel $((dx + dw)) $((dy + dh - 1)))" != "srgb(255,255,255)" ] ||
    fail "the left die's place ($dx,$dy ${dw}x$dh) is not where its picture is"
wait_until "the splash did not close" no_window_named '^About Tallyroll$'
places_right "the board" "frame|Tallyroll" "menu bar|" "menu item|New Game" "menu item|Help" "label|8" \
    "push button|Square 8, Red" "push button|Roll Dice" "image|Left die, *" "label|Red:"

# Green challenges, names Blue with the arrows, and the challenge succeeds.
keys c
window_named '^Tallyroll: Challenge$' >/dev/null
places_right "the challenge window" "dialog|Tallyroll: Challenge" "label|Red choose 8; challenge it?" \
    "panel| Player Challenging " "radio button|Green" "radio button|Blue" "push button|OK" "push button|Cancel"
keys alt+p Down space Return
window_named '^Information$' >/dev/null
places_right "a message box" "alert|Blue challenges Red's claim to square 8." "label|Was the challenge successful?" "push button|Yes" \
    "push button|No" "image|"
keys Return
heard_next '^name Square 8, Blue$' "a successful challenge by Blue"
heard_next '^notice Square 8 goes to Blue\. Green to play\.$' "the turn staying with Green"
wait_until "the challenge dialog did not close" no_window_named '^Tallyroll: Challenge$'

# Green challenges Blue's 8 again... no: Blue now owns 8, and the last claim
# is still Red's. Green challenges once more, names Blue, and it fails: Red
# takes 8 back by typing it, Shift+Tab and Enter.
xdotool windowactivate --sync "$main"
keys c
window_named '^Tallyroll: Challenge$' >/dev/null
keys alt+p Down space Return
window_named '^Information$' >/dev/null
keys Escape
window_named '^Game: Challenge Failed$' >/dev/null
places_right "the failed-challenge window" "dialog|Game: Challenge Failed" "combo box|*" "text|" \
    "label|Red, select a number to take from Blue." "push button|OK" "push button|Cancel"
keys alt+r ctrl+a 8 shift+Tab Return
heard_next '^name Square 8, Red$' "Red's take by the keyboard"
wait_until "the failed-challenge dialog did not close" no_window_named '^Game: Challenge Failed$'

# Green rolls with a click in the middle of where the screen reader is
# told Roll Dice is, claims 9 with Space; Blue passes.
xdotool windowactivate --sync "$main"
read -r bx by bw bh < <("$(dirname "$0")/atspi_extents.py" "Roll Dice")
xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click 1
heard_next '^notice Rolled [1-6], [1-6] and [1-6]\.$' "Green's roll"
keys 9 space # the click put the frame away; the digit brings it back
heard_next '^name Square 9, Green$' "Green's claim by Space"
heard_next '^notice Green claims square 9\. Blue to play\.$' "the turn passing to Blue"
keys f
heard_next '^notice Yellow to play\.$' "Blue's pass"

# An open menu of the menu bar, and the help.
# On a machine loaded several times over, the window manager can hand a
# late change of focus to the board just after the menu opened, and Qt
# closes an open menu when its window loses the focus: the menu is opened
# again, up to three times, when it was closed by the time it is checked.
for try in 1 2 3; do
    keys alt+h
    heard_next '^focus menu item Contents$' "the Help menu opening"
    sleep 0.3 # for a late change of focus, which may not come: nothing shows that it will not
    [ "$try" -lt 3 ] && ! tail -1 "$heard" | grep -q '^focus menu item' && continue
    break
done
places_right "the open Help menu" "popup menu|" "menu item|Contents" "menu item|Ordering" "menu bar|"
keys Escape Escape
keys F1
window_named '^Tallyroll Help' >/dev/null
places_right "the help window" "frame|Tallyroll Help*" "push button|Contents" "scroll bar|"
keys Escape
wait_until "Escape did not close the help" no_window_named '^Tallyroll Help'
xdotool windowactivate --sync "$main"

# Alt and a board letter act on the board in every order in which the keys
# are let go, and with sticky keys' latched Alt; the menu bar never keeps
# the keyboard, so the Enter that follows does not start a new game. A
# click on a die first puts the frame away, so that Enter claims nothing.
read -r dx dy dw dh < <("$(dirname "$0")/atspi_extents.py" "Left die, *")
xdotool mousemove $((dx + dw / 2)) $((dy + dh / 2)) click 1
how_to='^notice No square chosen: type its number or use the arrows\.$'
alt_then_enter() { # what turn xdotool-steps...
    local what=$1 turn=$2
    shift 2
    xdotool "$@"
    heard_next "^notice $turn to play\\.\$" "Alt and F, $what"
    keys Return
    heard_next "$how_to" "Enter after Alt and F, $what"
}
alt_then_enter "F let go first" Red keydown alt keydown f keyup f keyup alt
alt_then_enter "Alt let go first" Green keydown alt keydown f keyup alt keyup f
alt_then_enter "Alt let go before F is pressed" Blue keydown alt keyup alt key f
xkbset sticky -twokey -latchlock
alt_then_enter "with sticky keys" Yellow key alt key f
xkbset -sticky
[ "$("$(dirname "$0")/atspi_extents.py" "Square 9, Green")" != none ] || fail "the board lost Green's square 9"
# Alt and N start one new game, whatever the order.
xdotool keydown alt keyup alt key n
heard_next '^notice New game: every square is free\. Red to play\.$' "Alt let go before N"
keys Return
heard_next "$how_to" "Enter after Alt and N"
[ "$(grep -c '^notice New game' "$heard")" -eq 1 ] || fail "Enter after Alt and N started another new game"

# Exit from the keyboard.
keys alt+x
status=0
wait_for_exit "$game" || status=$?
[ "$status" -eq 0 ] || fail "Exit ended the program with exit code $status"
echo "PASS: a whole game by keyboard, followed through AT-SPI, at scale $scale"
