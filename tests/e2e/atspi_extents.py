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
#
# With --check, checks every object the program shows instead: each window
# it shows (a frame, a dialog, an alert, an open menu or list) is where the
# X server has one of the program's windows, given one "x y width height" a
# line in WINDOWS; every other object lies inside the window it is shown
# in. Each ROLE|NAME given must be among the objects checked, so that the
# check covers them. Prints what it checked, and each object out of place,
# and fails if there was one.
#
#   atspi_extents.py --check WINDOWS [ROLE|NAME...]
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The roles of objects that are windows of their own on the screen.
WINDOW_ROLES = {"frame", "dialog", "alert", "window", "file chooser", "popup menu"}


def matches(wanted, role, name):
    wanted_role, _, wanted_name = wanted.rpartition("|")
    if wanted_role and wanted_role != role:
        return False
    return name.startswith(wanted_name[:-1]) if wanted_name.endswith("*") else name == wanted_name


def top_levels():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_name().lower() == "tallyroll":
            for j in range(application.get_child_count()):
                yield application.get_child_at_index(j)


def extents_of(accessible):
    box = accessible.get_extents(Atspi.CoordType.SCREEN)
    return (box.x, box.y, box.width, box.height)


def print_places(names):
    found = {}

    def walk(accessible):
        try:
            name = accessible.get_name()
            role = accessible.get_role_name()
            count = accessible.get_child_count()
        except Exception:  # gone meanwhile
            return
        for wanted in names:
            if wanted not in found and matches(wanted, role, name):
                found[wanted] = "%d %d %d %d" % extents_of(accessible)
        for i in range(count):
            walk(accessible.get_child_at_index(i))

    for window in top_levels():
        walk(window)
    for name in names:
        print(found.get(name, "none"))


def inside(box, window):
    x, y, width, height = box
    wx, wy, ww, wh = window
    return wx <= x and wy <= y and x + width <= wx + ww and y + height <= wy + wh


def check_places(windows_file, wanted):
    with open(windows_file) as lines:
        x_windows = {tuple(int(n) for n in line.split()) for line in lines if line.strip()}
    problems = []
    seen = set()
    counts = {"objects": 0, "windows": 0}

    def walk(accessible, window, window_name):
        try:
            name = accessible.get_name()
            role = accessible.get_role_name()
            showing = accessible.get_state_set().contains(Atspi.StateType.SHOWING)
            box = extents_of(accessible)
            count = accessible.get_child_count()
        except Exception:  # gone meanwhile
            return
        if not showing:
            return  # nor anything in it: nothing hidden has a place
        label = f"{role} '{name}' at {box[0]},{box[1]} {box[2]}x{box[3]}"
        if role in WINDOW_ROLES or box in x_windows:
            counts["windows"] += 1
            if box not in x_windows:
                problems.append(f"{label} is where the program has no window")
            window, window_name = box, label
        elif window is None:
            problems.append(f"{label} is in no window")
        elif not inside(box, window):
            problems.append(f"{label} is outside its window, {window_name}")
        counts["objects"] += 1
        seen.update(w for w in wanted if matches(w, role, name))
        for i in range(count):
            walk(accessible.get_child_at_index(i), window, window_name)

    for top in top_levels():
        walk(top, None, None)
    problems += [f"no {w} was shown" for w in wanted if w not in seen]
    print(f"checked {counts['objects']} objects in {counts['windows']} windows")
    for problem in problems:
        print(problem)
    return not problems


if len(sys.argv) > 2 and sys.argv[1] == "--check":
    sys.exit(0 if check_places(sys.argv[2], sys.argv[3:]) else 1)
print_places(sys.argv[1:])
