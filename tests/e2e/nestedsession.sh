# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Sourced by the tests that play on the Wayland compositors the desktops
# run: sway, weston, mutter (GNOME's) or KWin (KDE's), each nested in a
# private X display whose one window is the compositor's output, since
# their headless modes take no input. The caller sets $compositor, $path
# (native: the game as it starts on a Wayland desktop; xwayland: through the
# compositor's XWayland), $scale (the output's scale, 1 or 2) and $shots.
# The screen is 1024 by 768 in the desktop's units, twice that in pixels at
# scale 2. Keys and clicks go through the X display into the compositor,
# as a player's do; the compositor's own picture is the X display's. Also
# gives a private session bus with the accessibility bus, and the means to
# follow the game as a screen reader does (a11ysession.sh). Skipped (77),
# saying why, where the compositor or a tool is missing.

source "$(dirname "${BASH_SOURCE[0]}")/requirements.sh"
source "$(dirname "${BASH_SOURCE[0]}")/patience.sh"
source "$(dirname "${BASH_SOURCE[0]}")/westonconfig.sh"
case $compositor in
sway) need_tool sway sway && need_tool swaymsg sway ;;
weston) need_tool weston weston ;;
mutter) need_tool mutter mutter ;;
kwin) need_tool kwin_wayland kwin-wayland ;;
*) echo "unknown compositor $compositor" >&2; exit 2 ;;
esac
need_tool Xvfb xvfb
need_tool xdotool xdotool
need_tool import imagemagick
need_tool convert imagemagick
need_tool python3 python3
need_tool ss iproute2
need_a11y_tools
require_qt_wayland_plugin
if [ "$path" != native ]; then
    need_tool Xwayland xwayland
    need_tool xhost x11-xserver-utils
fi

work=$(mktemp -d)
pids=()
cleanup() {
    stop_children "${pids[@]}"
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($compositor, $path, scale $scale): $*" >&2
    DISPLAY=$outer import -window root "$shots/$compositor-$path-x$scale-failure.png" 2>/dev/null
    [ -f "$work/game.log" ] && cp "$work/game.log" "$shots/$compositor-$path-x$scale-failure.log"
    [ -f "$work/compositor.log" ] && tail -5 "$work/compositor.log" >&2
    [ -f "$work/game.log" ] && tail -5 "$work/game.log" >&2
    exit 1
}

screen_width=$((1024 * scale))
screen_height=$((768 * scale))
background=204060 # the desktop's colour, where the compositor lets us set one

# The X display the compositor runs in. Open to every local user: sway
# refuses to run as root and runs as nobody.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -ac -nolisten tcp -screen 0 "${screen_width}x${screen_height}x24" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t "$(patience 10)" number <&"$display_fd" || fail "the X display did not start"
exec {display_fd}<&-
outer=:$number

mkdir -m 700 "$work/runtime"
chmod 755 "$work"
export XDG_RUNTIME_DIR="$work/runtime"

# One session bus for the compositor and the game, as in a desktop session,
# with the accessibility bus on it (a11ysession.sh). The compositor does
# not join the accessibility bus: only the game is followed.
source "$(dirname "${BASH_SOURCE[0]}")/a11ysession.sh"
no_a11y=(env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON)

socket=tallyroll-$compositor
case $compositor in
sway)
    mkdir "$work/sway" "$work/sway/home"
    chmod 700 "$work/sway"
    as_compositor=()
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody:"$(id -g nobody)" "$work/sway"
        as_compositor=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    fi
    xwayland=disable
    [ "$path" = native ] || xwayland=enable
    cat >"$work/sway.conf" <<CONF
output X11-1 resolution ${screen_width}x${screen_height} position 0 0 scale $scale bg #$background solid_color
xwayland $xwayland
default_border normal
CONF
    chmod 644 "$work/sway.conf"
    "${as_compositor[@]}" env -i HOME="$work/sway/home" XDG_RUNTIME_DIR="$work/sway" PATH=/usr/bin:/bin \
        DISPLAY="$outer" WLR_BACKENDS=x11 WLR_X11_OUTPUTS=1 WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway -c "$work/sway.conf" >"$work/compositor.log" 2>&1 &
    pids+=($!)
    sway_ready() { compgen -G "$work/sway/wayland-[0-9]" >/dev/null && compgen -G "$work/sway/sway-ipc.*.sock" >/dev/null; }
    wait_until "sway did not start: $(tail -3 "$work/compositor.log")" sway_ready
    WAYLAND_DISPLAY=$(compgen -G "$work/sway/wayland-[0-9]" | head -1)
    SWAYSOCK=$(compgen -G "$work/sway/sway-ipc.*.sock" | head -1)
    export SWAYSOCK
    ;;
weston)
    write_weston_config "$work/weston.ini" "$background" "$([ "$path" = native ] && echo false || echo true)"
    xwayland_option=()
    [ "$path" = native ] || xwayland_option=(--xwayland)
    DISPLAY=$outer "${no_a11y[@]}" weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --scale="$scale" \
        --config="$work/weston.ini" --socket="$socket" "${xwayland_option[@]}" >"$work/compositor.log" 2>&1 &
    pids+=($!)
    WAYLAND_DISPLAY=$socket
    ;;
mutter)
    no_x11=()
    [ "$path" = native ] && no_x11=(--no-x11)
    DISPLAY=$outer "${no_a11y[@]}" MUTTER_DEBUG_DUMMY_MODE_SPECS="${screen_width}x${screen_height}" \
        MUTTER_DEBUG_DUMMY_MONITOR_SCALES="$scale" \
        mutter --nested --wayland --wayland-display="$socket" "${no_x11[@]}" >"$work/compositor.log" 2>&1 &
    pids+=($!)
    WAYLAND_DISPLAY=$socket
    ;;
kwin)
    # The installed KWin asks for a capability a container may not grant;
    # a copy of it runs without.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    xwayland_option=()
    [ "$path" = native ] || xwayland_option=(--xwayland)
    # Its scripts print to its log: its window list comes that way.
    DISPLAY=$outer "${no_a11y[@]}" QT_LOGGING_RULES="kwin_scripting=true" "$work/kwin_wayland" --x11-display "$outer" --width 1024 --height 768 --scale "$scale" \
        --socket "$socket" --no-lockscreen --no-global-shortcuts "${xwayland_option[@]}" \
        >"$work/compositor.log" 2>&1 &
    pids+=($!)
    WAYLAND_DISPLAY=$socket
    ;;
esac
export WAYLAND_DISPLAY
compositor_pid=${pids[-1]}
socket_ready() { [ -S "$WAYLAND_DISPLAY" ] || [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; }
wait_until "$compositor did not start: $(tail -3 "$work/compositor.log")" socket_ready

# The game: natively, it finds both displays and chooses by itself; through
# XWayland, the player has asked for X.
unset DISPLAY QT_QPA_PLATFORM
if [ "$path" = xwayland ]; then
    # The compositor's X display: the X socket that it, or the XWayland it
    # started, listens on (sway and weston start XWayland when an X program
    # first knocks); and the key to it, where XWayland asks for one.
    xwayland_display() {
        local pid number
        for pid in "$compositor_pid" $(pgrep -P "$compositor_pid" -x Xwayland); do
            number=$(ss -xlpn 2>/dev/null | grep -F "pid=$pid," | grep -o -m1 '/tmp/\.X11-unix/X[0-9]*' | head -1)
            [ -n "$number" ] && { echo ":${number##*X}"; return 0; }
        done
        return 1
    }
    wait_until "$compositor started no XWayland" eval "xwayland_display >/dev/null"
    DISPLAY=$(xwayland_display)
    for pid in $(pgrep -P "$compositor_pid" -x Xwayland); do
        key=$(tr '\0' '\n' <"/proc/$pid/cmdline" | grep -A1 -x -- -auth | tail -1) || true
        [ -n "$key" ] && export XAUTHORITY=$key
    done
    # sway's XWayland, like sway, runs as nobody and lets in only its own
    # user: it lets the caller in, as a user of the desktop would be.
    if [ "$compositor" = sway ] && [ ${#as_compositor[@]} -gt 0 ]; then
        "${as_compositor[@]}" env DISPLAY="$DISPLAY" xhost +si:localuser:"$(id -un)" >"$work/xhost.log" 2>&1 ||
            fail "the caller could not be let into sway's XWayland: $(cat "$work/xhost.log")"
    fi
    export DISPLAY QT_QPA_PLATFORM=xcb
else
    # As on a Wayland desktop, where XWayland's display is also set.
    export DISPLAY=$outer
fi

heard="$work/heard.log"
: >"$work/listener.log"
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_listen.py" >"$heard" 2>"$work/listener.log" &
pids+=($!)
wait_until "the AT-SPI listener did not start: $(cat "$work/listener.log")" grep -q '^ready$' "$heard"
heard() { cat "$heard"; }
heard_next() { # pattern what
    next_line_matching 5 heard "$1" && return 0
    echo "--- heard so far:" >&2
    tail -20 "$heard" >&2
    fail "$2: the screen reader never heard /$1/"
}

# Keys and the pointer, through the compositor's window on the X display.
# The pointer stays on the output, so that the compositor keeps the
# keyboard; clicks are at x, y of the screen in the desktop's units.
# The pointer rests on the screen's last pixel, where the compositor draws
# nothing of it (a pointer is drawn down and right of its point), so that it
# hides no window's title.
rest_pointer() { DISPLAY=$outer xdotool mousemove $((screen_width - 1)) $((screen_height - 1)); }
rest_pointer
# A short pause after the keys and between a click and the pointer's
# going: the keys pass through the X display and the compositor before
# they reach the game, and nothing outside the game shows when they have.
keys() { DISPLAY=$outer xdotool key --delay 60 "$@"; sleep 0.15; }
click_at() { # x y
    DISPLAY=$outer xdotool mousemove --sync $(($1 * scale)) $(($2 * scale)) click 1
    sleep 0.1
    rest_pointer
}
# The compositor's picture of the whole screen.
shoot() { # file
    DISPLAY=$outer import -window root "$1"
}

# Runs a script in KWin (its scripting API, through its D-Bus interface),
# and prints what the script says with say(text), a line each.
kwin_script() { # javascript
    local tag=tallyroll-$RANDOM$RANDOM
    local script=$work/$tag.js id
    printf 'function say(text) { print("%s " + text); }\n%s\nsay("end");\n' "$tag" "$1" >"$script"
    id=$(dbus-send --session --dest=org.kde.KWin --print-reply /Scripting org.kde.kwin.Scripting.loadScript \
        string:"$script" string:"$tag" 2>/dev/null | awk '/int32/ { print $2 }')
    [ -n "$id" ] || return 1
    dbus-send --session --print-reply --dest=org.kde.KWin /"$id" org.kde.kwin.Script.run >/dev/null 2>&1 || return 1
    local deadline=$((SECONDS + $(patience 5)))
    until grep -aq "$tag end" "$work/compositor.log"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
    dbus-send --session --dest=org.kde.KWin /"$id" org.kde.kwin.Script.stop >/dev/null 2>&1 || true
    grep -a "$tag " "$work/compositor.log" | grep -v "$tag end\$" | sed "s/^.*$tag //" || true
}

# The compositor's own list of the game's windows, where it gives one (sway
# and KWin; weston and mutter give none, and this is false): a line each,
# "title<TAB>x,y,width,height of the frame<TAB>of the contents<TAB>whether
# it may be minimised<TAB>whether it is", in the desktop's units.
compositor_windows() {
    case $compositor in
    sway)
        swaymsg -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("pid") == '"${game:-0}"':
        r, w = node["rect"], node["window_rect"]
        print(node.get("name"), "%d,%d,%d,%d" % (r["x"], r["y"] - node.get("deco_rect", {}).get("height", 0), r["width"],
              r["height"] + node.get("deco_rect", {}).get("height", 0)),
              "%d,%d,%d,%d" % (r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"]), "false", "false", sep="\t")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
        ;;
    kwin)
        kwin_script 'var windows = workspace.clientList();
for (var i = 0; i < windows.length; i++) {
    var w = windows[i], f = w.frameGeometry, c = w.bufferGeometry;
    say(w.caption + "\t" + f.x + "," + f.y + "," + f.width + "," + f.height + "\t" + c.x + "," + c.y + ","
        + c.width + "," + c.height + "\t" + w.minimizable + "\t" + w.minimized);
}'
        ;;
    *) return 1 ;;
    esac
}
