#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Prints what a screen reader such as Orca is told by the program through
# AT-SPI, one event a line, as it comes:
#   focus <role> <name>           an object took the focus
#   description <name> | <text>   the description of an object changed
#   name <name>                   the name of an object changed
#   notice <text>                 a notification showed, with the text inside it
# and, once it has listened a moment, "ready". Runs until it is killed.
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def say(line):
    print(line, flush=True)


def notice_text(notice):
    """A notice's sentence as a screen reader keeps it: the labels inside it."""
    texts = []
    for i in range(notice.get_child_count()):
        child = notice.get_child_at_index(i)
        if child is not None and child.get_role_name() in ("label", "static"):
            texts.append(child.get_name() or "")
    return " ".join(texts)


def on_event(event):
    source = event.source
    try:
        name = source.get_name() or ""
        role = source.get_role_name() or ""
    except Exception:  # the object went away meanwhile
        return
    if event.type.startswith("object:state-changed:focused"):
        if event.detail1 == 1:
            say(f"focus {role} {name}")
    elif event.type.startswith("object:property-change:accessible-description"):
        text = source.get_description() or ""
        if text:
            say(f"description {name} | {text}")
    elif event.type.startswith("object:property-change:accessible-name"):
        say(f"name {name}")
    elif event.type.startswith("object:state-changed:showing"):
        if event.detail1 == 1 and role == "notification":
            say(f"notice {notice_text(source)}")


listener = Atspi.EventListener.new(on_event)
for kind in ("object:state-changed:focused", "object:property-change:accessible-description",
             "object:property-change:accessible-name", "object:state-changed:showing"):
    listener.register(kind)

# Says so once the program shows on the accessibility bus.
def find_program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_name().lower() == "tallyroll":
            say("application tallyroll")
            return False
    return True

GLib.timeout_add(300, lambda: (say("ready"), False)[1])
GLib.timeout_add(500, find_program)
Atspi.event_main()
sys.exit(0)
