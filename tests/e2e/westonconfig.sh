# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Sourced by the tests that run weston.

# Writes a weston configuration to `file`: a plain background of the colour
# `rrggbb`, no panel and no animations, so that the windows are all that
# differs from the background; XWayland on or off.
write_weston_config() { # file rrggbb true|false
    cat >"$1" <<INI
[core]
xwayland=$3
[shell]
background-color=0xff$2
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
}
