# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Sourced after xdisplay.sh by the tests that follow the game as a screen
# reader does: a private session bus with the accessibility bus a desktop
# session starts, both ended with the test.

eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y-bus.log" 2>&1 &
pids+=($!)
# Qt programs join the accessibility bus when they find it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
