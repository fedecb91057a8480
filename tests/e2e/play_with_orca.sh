#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# A whole game by keyboard alone in the real program under Xvfb, with the
# Orca screen reader running as a blind player runs it, and what Orca says
# checked at each step: the news of each roll, claim, pass, challenge and
# New Game, the dialogs' questions, the state asked for again, the help.
# Orca speaks through no speech server here; what it would say comes from
# its log.
#
#   play_with_orca.sh <tallyroll> <folder for the screenshots> [scale]
set -euo pipefail

program=$1
shots=$2
scale=${3:-1}
mkdir -p "$shots"
# Orca runs once for each user: a player's own Orca, on their desktop, keeps
# this one from starting, and the test cannot be run there.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: an Orca of this user is running already, and Orca will not start a second one"
    exit 77
fi
source "$(dirname "$0")/requirements.sh"
need_tool orca orca
need_a11y_tools
source "$(dirname "$0")/xdisplay.sh"
source "$(dirname "$0")/a11ysession.sh"

prefs="$work/orca"
mkdir -p "$prefs"
cp "$(dirname "$0")/orca-customizations.py" "$prefs/orca-customizations.py"
log="$work/orca.log"
: >"$log"
orca --user-prefs "$prefs" --debug-file "$log" >"$work/orca.out" 2>&1 &
pids+=($!)

# What Orca said so far, one line of speech a line (a long utterance runs
# over several, indented in the log; a flat-review line ends in a list).
spoken() {
    awk '/SPEECH OUTPUT: \047/ { sub(/.*SPEECH OUTPUT: \047/, ""); inside = 1 }
         inside { sub(/^ +/, ""); if (match($0, /\047 ?\[?\{/)) { print substr($0, 1, RSTART - 1); inside = 0 } else print }' "$log"
}
# Waits until Orca says a line matching `pattern` after the last one found,
# and shows what it said when it does not.
says() { # pattern what
    next_line_matching 15 spoken "$1" && return 0
    echo "--- Orca said, after the last step that passed:" >&2
    spoken | tail -n +"$((next_line + 1))" >&2
    echo "--- Orca's own output:" >&2
    cat "$work/orca.out" >&2
    fail "$2: Orca never said /$1/"
}
# A short pause after each key stroke and review command: Orca handles
# keys one at a time, and nothing but its speech (which not every key
# brings) shows that it has taken one.
keys() { xdotool key --clearmodifiers "$@"; sleep 0.2; }
# Orca's flat review, with its desktop layout's keypad as xdotool sends it
# (Num Lock off): Orca+KP_7 (Insert+KP_Home) goes to the window's top line,
# KP_9 (KP_Page_Up) to the next line; each line is said.
review_top() { xdotool keydown Insert key KP_Home keyup Insert; sleep 0.3; }
review_next() { # lines
    for _ in $(seq "$1"); do xdotool key KP_Page_Up; sleep 0.3; done
}
# `text` as a pattern that matches it and nothing else.
literally() { printf '%s' "$1" | sed 's/[][\\.*^$?+(){}|/]/\\&/g'; }
# The line that `says` found last.
last_said() { spoken | sed -n "${next_line}p"; }
# Fails unless `line` is text of the help's rules topic, as a reader hears
# it: tags left out, references read, spaces and line breaks as one space.
help_file="$(dirname "$0")/../../help/TALYROLL.HLP"
in_the_rules() { # line what
    python3 - "$help_file" "$1" <<'EOF' || fail "$2: Orca said '$1', which is not a line of the rules"
import html, re, sys
page = open(sys.argv[1], encoding="utf-8").read()
rules = re.search(r'<section id="rules".*?</section>', page, re.S).group(0)
text = " ".join(html.unescape(re.sub(r"<[^>]*>", "", rules)).split())
line = " ".join(sys.argv[2].split())
sys.exit(0 if line and line in text else 1)
EOF
}

says '^Screen reader on\.$' "Orca starting"
# In a sanitizer build, whole stacks for a leak report, so that the one
# leak of Qt's own bridge to screen readers is told apart from ours
# (tests/lsan.supp).
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
QT_SCALE_FACTOR=$scale "$program" >"$work/tallyroll.log" 2>&1 &
game=$!
pids+=($game)
main=$(window_named '^Tallyroll$')
# The board takes the keyboard while the splash is still up; the keys go
# to it all the same.
wait_until "the board never took the keyboard" has_keyboard "$main"
xdotool windowactivate --sync "$main"
says '^Tallyroll frame' "the board taking the keyboard"
says '^Red to play\.$' "who starts"
# The state before anyone has rolled: no dice to tell of yet.
keys F2
says '^No roll yet\.$' "the state before the first roll"
says '^There is no claim to challenge\.$' "the state: no claim yet"
keys Escape
says '^Tallyroll frame' "the board back after the state"

# Flat review reads the board as it is on the screen, line by line from
# the menu bar down, each line left to right.
review_top
says '^New Game Exit Help$' "flat review's top line, the menu bar"
review_next 9
says '^Square 19, free Square 20, free .* Square 27, free$' "flat review: the top row of squares"
says '^19 20 21 22 23 24 25 26 27$' "flat review: the top row's numbers"
says '^Square 18, free 18 28 Square 28, free$' "flat review: the sides' first squares"
says '^Left die, [1-6] Middle die, [1-6] Right die, [1-6]$' "flat review: the dice"
says '^Square 17, free 17 29 Square 29, free$' "flat review: the sides' next squares"
says '^Roll Dice Finished Challenge$' "flat review: the buttons"

# Red rolls with Alt let go before R, as sticky keys and fast typists do:
# the board rolls, and the menu bar does not keep the keyboard, so Enter
# says that no square is chosen instead of starting a new game.
xdotool keydown alt keyup alt key r
says '^Rolled [1-6], [1-6] and [1-6]\.$' "Red's roll"
keys Return
says '^No square chosen: type its number or use the arrows\.$' "Enter after Alt and R"

# A screen reader's press answers at once, even when it opens a message
# box: Roll Dice pressed again over the accessibility bus.
"$(dirname "$0")/atspi_press.py" "push button|Roll Dice" >"$work/press.out" 2>&1 &
press=$!
pids+=($press)
says '^You cannot roll twice in the same turn\.$' "the second roll's message, pressed by the screen reader"
wait_until "the screen reader's press was not answered while the box was open" grep -q '^pressed$' "$work/press.out"
window_named '^Information$' >/dev/null
keys Escape
wait_until "the message box did not close" no_window_named '^Information$'

# Red types 7, moves Left to 8 and claims it with Enter.
keys 7
says '^Square 7, free push button\.$' "the frame typed to 7"
keys Left
says '^Square 8, free push button\.$' "the frame moved to 8"
keys Return
says '^Red claims square 8\. Green to play\.$' "Red's claim"
# Orca's own "repeat the last notification" (bound to Orca+N here) says
# the news again.
xdotool keydown Insert key n keyup Insert
says '^Red claims square 8\. Green to play\.$' "the last news repeated by Orca"

# Green challenges; the arrow chooses Blue; the challenge succeeds.
keys c
says 'Red choose 8; challenge it\?$' "the challenge window's question"
# Flat review reads the challenge window whole, line by line: its
# question, the players, the buttons.
says '^Cancel push button\.$' "the challenge window's focus on Cancel"
review_top
says '^Red choose 8; challenge it\?$' "flat review's top line of the challenge window"
review_next 4 # the question, the notices' bar, two rows of players, the buttons
says '^not selected Green not selected Yellow$' "flat review: the players' first row"
says '^not selected Blue$' "flat review: the players' second row"
says '^Cancel OK$' "flat review: the challenge window's buttons"
# F1 there opens the rules, and Esc brings the keyboard back to the
# challenge window, which is said again with its question.
keys F1
says '^Tallyroll Help: Rules of the game' "the help opened by F1 in the challenge window"
keys Escape
wait_until "Escape did not close the help" no_window_named '^Tallyroll Help'
says '^Tallyroll: Challenge dialog Red choose 8; challenge it\?$' "the challenge window back after the help"
says '^Cancel push button\.$' "the challenge window's Cancel with the keyboard again"
keys alt+p
says '^Green\.$' "the first challenger in the list"
keys Down
says '^Blue\.$' "the arrow moving to Blue"
says '^selected radio button$' "the arrow choosing Blue"
# A friend clicks a name: it is read as chosen. The group was named once.
click_named() { # name
    local x y w h
    read -r x y w h < <("$(dirname "$0")/atspi_extents.py" "$1")
    [ -n "$h" ] || fail "$1 is not on the accessibility bus"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
    # Said on a failure: where the click went, and what was under it.
    echo "clicked $1, told at $x,$y ${w}x$h: $(xdotool getmouselocation)" >&2
}
click_named "radio button|Yellow"
says '^Yellow chosen\.$' "a click choosing Yellow"
click_named "radio button|Blue"
says '^Blue chosen\.$' "a click choosing Blue"
[ "$(spoken | grep -c '^Player Challenging')" -eq 1 ] || fail "the players' group was named more than once"
keys Return
says '^Was the challenge successful\?$' "the question after OK"
keys Return
says '^Square 8 goes to Blue\. Green to play\.$' "a successful challenge"
wait_until "the challenge window did not close" no_window_named '^Tallyroll: Challenge$'

# Green challenges once more, names Blue, and it fails: Red takes 8 back
# by typing it, Shift+Tab and Enter.
keys c
says 'Red choose 8; challenge it\?$' "the challenge window opened again"
keys alt+p Down Return
says '^Was the challenge successful\?$' "the question the second time"
keys Escape
says 'Red, select a number to take from Blue\.$' "the failed-challenge window's question"
keys alt+r ctrl+a 8 shift+Tab Return
says '^Square 8 goes to Red\. Green to play\.$' "Red's take"
wait_until "the failed-challenge window did not close" no_window_named '^Game: Challenge Failed$'

# Green rolls and types 2, then 5 a listener's pause later, and claims 25
# with Space; Blue passes.
keys r
says '^Rolled [1-6], [1-6] and [1-6]\.$' "Green's roll"
keys 2
says '^Square 2, free push button\.$' "the frame typed to 2"
sleep 1.2 # the pause is what this step is about
keys 5
says '^Square 25, free push button\.$' "the second digit joined after a pause"
keys space
says '^Green claims square 25\. Blue to play\.$' "Green's claim by Space"
keys f
says '^Yellow to play\.$' "Blue's pass"

# Yellow asks for the state again.
keys F2
says '^The dice show [1-6], [1-6] and [1-6]\.$' "the state: the dice"
says '^Yellow to play\.$' "the state: whose turn"
says '^There is no claim to challenge\.$' "the state: a pass leaves no claim to challenge"
says '^Red holds square 8\.$' "the state: Red's squares"
says '^Green holds square 25\.$' "the state: Green's squares"
says '^Blue holds no square\.$' "the state: Blue's squares"
says '^Yellow holds no square\.$' "the state: Yellow's squares"
says '^34 squares are free\.$' "the state: the free squares"
keys Escape
says '^Tallyroll frame' "the board back after the state"

# New Game; the board keeps the keyboard, and F1 opens the help at once.
keys alt+n
says '^New game: every square is free\. Red to play\.$' "New Game"
keys F1
says '^Tallyroll Help: Rules of the game' "the help opened by F1 after New Game"
import -window root "$shots/orca-help-x$scale.png"
# Each topic the help turns to is said by its title.
keys alt+c
says '^Tallyroll Help: Contents\.?$' "the contents by the Contents button"
keys alt+b
says '^Tallyroll Help: Rules of the game\.?$' "the rules again by Back"

# The text is read by its caret: on arrival the line it is on, Down the
# next line, End and Home the letters at the line's ends (a screen reader's
# custom in any text), Page Down and Up a line of
# the topic, each a line and never the whole topic.
keys shift+Tab
says '^read only text\.$' "the help text taking the keyboard"
says '^Rules of the game\.$' "the line at the caret as the text takes the keyboard"
keys Down
says '^The board is a ring of 36 squares' "Down: the next line"
keys Down
says '.' "Down: the line after"
line=$(last_said)
in_the_rules "$line" "Down"
# (A line that wraps ends in a space, which the log shows as nothing.)
last=${line: -1}
[ "$last" != " " ] || last=""
keys End
says "^$(literally "$last")\$" "End: the last letter of the line"
keys Home
says "^$(literally "${line:0:1}")\$" "Home: the first letter of the line"
keys Next
says '^page down $' "Page Down, as Orca echoes it"
says '.' "Page Down"
in_the_rules "$(last_said)" "Page Down"
keys Up
says '.' "Up after Page Down"
in_the_rules "$(last_said)" "Up"
# Tab goes to the next link, which is said as a link; "where am I" names
# the link, not the topic; Enter follows it, and the new topic's title is
# said.
keys Tab
says '^Keys link\.$' "Tab to a link"
keys KP_Enter
says '^link Keys\.$' "where am I on a link"
keys Return
says '^Tallyroll Help: Keys\.?$' "the link followed"
# The keys' table reads a row a line, cells parted by a space, by the caret
# and by flat review.
keys Down
says '^R Roll Dice$' "the table's first row"
keys Down
says '^F Finished$' "the table's second row"
keys KP_Up
says '^F Finished$' "flat review: the row at the caret"
keys KP_Page_Up
says '^C Challenge$' "flat review: the next row"
# Shift+Tab goes through the links backwards, the topic's one link here,
# and then out of the text. Enter presses the button that has the
# keyboard, as Space does.
keys shift+Tab
says '^rules link\.$' "Shift+Tab to a link"
keys shift+Tab
says '^Find push button\.$' "Shift+Tab out of the text"
keys shift+Tab
says '^Back push button\.$' "Shift+Tab to Back"
keys Return
says '^Tallyroll Help: Rules of the game\.?$' "Enter on the focused Back button"
# Back, now with nowhere to go, hands the keyboard on to Find; back past
# Forward to Contents.
keys shift+Tab shift+Tab
says '^Contents push button\.$' "Shift+Tab to Contents"
keys Return
says '^Tallyroll Help: Contents\.?$' "Enter on the focused Contents button"
# None of the text engine's marks (cell and frame marks, paragraph
# separators, object characters) reached Orca, spoken or not.
marks=$'\xef\xb7[\x90-\xaf]|\xe2\x80\xa9|\xef\xbf\xbc' # U+FDD0-FDEF, U+2029, U+FFFC in UTF-8
if LC_ALL=C grep -q -a -E "$marks" "$log"; then
    LC_ALL=C grep -n -a -E "$marks" "$log" | head -3 >&2
    fail "the text engine's marks reached Orca"
fi
keys Escape
wait_until "Escape did not close the help" no_window_named '^Tallyroll Help'
says '^Tallyroll frame' "the board back after the help"

# Nothing old was said again: each roll once, and no news twice running.
rolls=$(spoken | grep -c '^Rolled ') || true
[ "$rolls" -eq 2 ] || fail "Orca said a roll $rolls times in a game of two rolls"

keys alt+x
status=0
wait_for_exit "$game" || status=$?
[ "$status" -eq 0 ] || fail "Exit ended the program with exit code $status"

spoken >"$shots/orca-said-x$scale.txt" # what a player heard, for a person to read
echo "PASS: a whole game by keyboard, with Orca saying each step, at scale $scale"
