#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Prints where the program tells a screen reader its objects are, in the
# screen's pixels: "x y width height", one line for each name given (the
# window's name included), in the order given; "none" for a name not found.
# A name ending in "*" stands for any name it begins; "ROLE|NAME" asks for
# that role too ("frame|Tallyroll").
#
#   atspi_extents.py NAME...
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

found = {}


def walk(accessible):
    try:
        name = accessible.get_name()
        role = accessible.get_role_name()
        count = accessible.get_child_count()
    except Exception:  # gone meanwhile
        return
    for wanted in sys.argv[1:]:
        wanted_role, _, wanted_name = wanted.rpartition("|")
        if wanted_role and wanted_role != role:
            continue
        matches = name.startswith(wanted_name[:-1]) if wanted_name.endswith("*") else name == wanted_name
        if matches and wanted not in found:
            box = accessible.get_extents(Atspi.CoordType.SCREEN)
            found[wanted] = f"{box.x} {box.y} {box.width} {box.height}"
    for i in range(count):
        walk(accessible.get_child_at_index(i))


desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    application = desktop.get_child_at_index(i)
    if application is not None and application.get_name().lower() == "tallyroll":
        for j in range(application.get_child_count()):
            walk(application.get_child_at_index(j))
for name in sys.argv[1:]:
    print(found.get(name, "none"))
