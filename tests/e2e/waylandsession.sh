# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Sourced by the tests under Wayland: a headless sway of our own (no
# XWayland, so the game runs natively), one virtual keyboard held for the
# whole run, and the means to read the compositor's windows. Cleaned up on
# exit. A caller that sets $pointer_tool, the built wlpointer, also gets
# one virtual pointer and the means to click and take pictures; it then
# sets $shots, the folder for a screenshot of a failure. The output's size
# may be set ($screen_width and $screen_height). Without sway, wtype, grim
# (for pictures) or Qt's Wayland plugin the test says so and is skipped
# (status 77).

source "$(dirname "${BASH_SOURCE[0]}")/requirements.sh"
source "$(dirname "${BASH_SOURCE[0]}")/patience.sh"
need_tool sway sway
need_tool swaymsg sway
need_tool wtype wtype
need_tool python3 python3
need_tool qtpaths6 qt6-base-dev-tools
if [ -n "${pointer_tool+set}" ]; then
    need_tool grim grim
    [ -x "$pointer_tool" ] || missing "the test pointer was not built: it needs the Wayland client library" libwayland-dev
fi
require_qt_wayland_plugin

work=$(mktemp -d)
pids=()
cleanup() {
    [ -n "${pointer_fd:-}" ] && exec {pointer_fd}>&- 2>/dev/null
    # A game stuck in Qt's Wayland teardown ignores SIGTERM, and is killed.
    stop_children "${pids[@]}"
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -n "${shots:-}" ] && grim "$shots/failure.png" 2>/dev/null
    [ -f "$work/sway.log" ] && tail -5 "$work/sway.log" >&2
    [ -f "$work/game.log" ] && tail -5 "$work/game.log" >&2
    [ "${game:-0}" -ne 0 ] && ! kill -0 "$game" 2>/dev/null && echo "the game is no longer running" >&2
    exit 1
}

# sway refuses to run as root: as root it runs as nobody, in a folder of
# its own; the game and the tools run as the caller and reach it by the
# socket's full path.
chmod 755 "$work"
mkdir "$work/compositor" "$work/home" "$work/client"
chmod 700 "$work/compositor" "$work/client"
as_compositor=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:"$(id -g nobody)" "$work/compositor" "$work/home"
    as_compositor=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
screen_width=${screen_width:-1024}
screen_height=${screen_height:-768}
cat >"$work/sway.conf" <<CONF
output HEADLESS-1 resolution ${screen_width}x${screen_height} position 0 0
xwayland disable
default_border normal
# A fixed-size window floats, as on every tiling desktop; the rest tile.
CONF
chmod 644 "$work/sway.conf"
"${as_compositor[@]}" env -i HOME="$work/home" XDG_RUNTIME_DIR="$work/compositor" PATH=/usr/bin:/bin \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.conf" \
    >"$work/sway.log" 2>&1 &
pids+=($!)

# Runs a command until it succeeds (wait_for), failing the test with `what` when it never succeeds: twenty
# seconds on an idle machine, longer on a busy one.
wait_until() { # what command...
    local what=$1
    shift
    wait_for "$(patience 20)" "$@" || fail "$what"
}
compositor_ready() {
    compgen -G "$work/compositor/wayland-[0-9]" >/dev/null && compgen -G "$work/compositor/sway-ipc.*.sock" >/dev/null
}
wait_until "sway did not start" compositor_ready
WAYLAND_DISPLAY=$(compgen -G "$work/compositor/wayland-[0-9]" | head -1)
SWAYSOCK=$(compgen -G "$work/compositor/sway-ipc.*.sock" | head -1)
export WAYLAND_DISPLAY SWAYSOCK XDG_RUNTIME_DIR="$work/client"
# The game runs natively, whatever the caller's environment says.
unset DISPLAY
export QT_QPA_PLATFORM=wayland

# One virtual keyboard for the whole run: a wtype call of its own adds and
# removes a keyboard each time, and sway moves the focus round it.
wtype -s 100000000 &
pids+=($!)
# One virtual pointer, told where to go through a pipe.
if [ -n "${pointer_tool+set}" ]; then
    mkfifo "$work/pointer"
    "$pointer_tool" "$screen_width" "$screen_height" <"$work/pointer" >"$work/pointer.log" 2>&1 &
    pids+=($!)
    exec {pointer_fd}>"$work/pointer"
fi

# The game's windows, one a line, bottom to top: title, whether it has the
# keyboard, x, y, width and height in the layout (content, without the
# border sway draws), floating or tiled, and whether it is visible,
# tab-separated.
game_windows() {
    swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node, floating):
    if node.get("app_id") == "io.github.tallyroll.Tallyroll" or node.get("pid") == '"${game:-0}"':
        r, w = node["rect"], node["window_rect"]
        print(node.get("name"), str(node.get("focused")).lower(), r["x"] + w["x"], r["y"] + w["y"],
              w["width"], w["height"], "floating" if floating else "tiled", str(node.get("visible")).lower(),
              sep="\t")
    for child in node.get("nodes", []):
        walk(child, floating)
    for child in node.get("floating_nodes", []):
        walk(child, True)
walk(json.load(sys.stdin), False)'
}
# The line of the window of exactly that title; false when there is none.
game_window() { # title
    game_windows | awk -F'\t' -v t="$1" '$1 == t { print; found = 1 } END { exit !found }'
}
has_keyboard() { game_window "$1" | grep -q $'\ttrue\t'; }
no_window() { ! game_window "$1" >/dev/null; }
# The keyboard's window, by title.
keyboard_window() { game_windows | awk -F'\t' '$2 == "true" { print $1 }'; }

# Keys, through the one held keyboard.
keys() { wtype "$@"; }
# A click at x, y of the layout; the pointer is then put away in the
# screen's corner, out of the pictures of the windows. The pointer tool
# reads its commands from a pipe and says nothing when it has sent one to
# the compositor: a short pause after each keeps them in their order.
click_at() { # x y
    echo "move $1 $2" >&"$pointer_fd"
    sleep 0.1
    echo "click" >&"$pointer_fd"
    sleep 0.1
    echo "move $((screen_width - 1)) $((screen_height - 1))" >&"$pointer_fd"
    sleep 0.1
}
# A click at x, y of a window's content, given in the window's own pixels
# before Qt's scale factor.
click_in() { # title x y
    local line
    line=$(game_window "$1") || fail "no window $1 to click in"
    local scale=${QT_SCALE_FACTOR:-1}
    local x y
    x=$(awk -F'\t' -v px="$2" -v s="$scale" '{ print int($3 + px * s) }' <<<"$line")
    y=$(awk -F'\t' -v py="$3" -v s="$scale" '{ print int($4 + py * s) }' <<<"$line")
    click_at "$x" "$y"
}
# A picture of the whole output.
shoot() { # file
    grim "$1"
}
# A picture of one window's content.
shoot_window() { # title file
    local line
    line=$(game_window "$1") || fail "no window $1 to take a picture of"
    grim -g "$(awk -F'\t' '{ print $3 "," $4 " " $5 "x" $6 }' <<<"$line")" "$2"
}
