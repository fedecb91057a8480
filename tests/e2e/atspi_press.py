#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Presses a control of the program as a screen reader does, through its
# first action on the accessibility bus, and prints "pressed" when the
# program has answered the press ("ROLE|NAME" as atspi_extents.py reads it).
# A program that answers only once the work is done leaves this waiting as
# long as a message box the press opened stays open.
#
#   atspi_press.py NAME
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

wanted_role, _, wanted_name = sys.argv[1].rpartition("|")


def find(accessible):
    try:
        if accessible.get_name() == wanted_name and (not wanted_role or accessible.get_role_name() == wanted_role):
            return accessible
        count = accessible.get_child_count()
    except Exception:  # gone meanwhile
        return None
    for i in range(count):
        found = find(accessible.get_child_at_index(i))
        if found is not None:
            return found
    return None


desktop = Atspi.get_desktop(0)
control = None
for i in range(desktop.get_child_count()):
    application = desktop.get_child_at_index(i)
    if application is not None and application.get_name().lower() == "tallyroll":
        control = find(application)
if control is None:
    print(f"no {sys.argv[1]} on the accessibility bus", file=sys.stderr)
    sys.exit(1)
control.get_action_iface().do_action(0)
print("pressed", flush=True)
