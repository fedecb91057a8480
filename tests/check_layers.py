#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
"""Fails when a source includes a header of a folder it may not use.

The program is built in layers: each folder below may include its own
headers and those of the folders listed for it, which are all lower. The
table must stay free of cycles, so that no two folders ever include each
other; the check verifies that too. docs/HACKING.md explains the layers.
"""
import os
import re
import sys

# Folder -> the folders whose headers it may include, lowest first.
MAY_INCLUDE = {
    "game": [],
    "ui/drawing": ["game"],
    "ui/language": ["game"],
    "ui/desktop": ["ui/drawing"],
    "ui/access": ["ui/desktop", "ui/drawing"],
    "ui/controls": ["ui/access", "ui/desktop", "ui/drawing", "ui/language"],
    "ui/help": ["ui/access", "ui/desktop", "ui/drawing", "ui/language"],
    "ui/model": ["game"],
    "ui/board": ["ui/model", "ui/controls", "ui/access", "ui/desktop", "ui/drawing", "ui/language", "game"],
    "ui": ["ui/board", "ui/model", "ui/help", "ui/controls", "ui/access", "ui/desktop", "ui/drawing",
           "ui/language", "game"],
    "app": ["ui", "ui/board", "ui/model", "ui/help", "ui/controls", "ui/access", "ui/desktop", "ui/drawing",
            "ui/language", "game"],
}
# Where a quoted include is looked for after the including file's own folder.
INCLUDE_ROOTS = ["ui", "app", "game"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def cycle_in_table():
    """A folder that can reach itself through the table, or None."""
    def reaches(start, folder, seen):
        for lower in MAY_INCLUDE[folder]:
            if lower == start:
                return True
            if lower not in seen:
                seen.add(lower)
                if reaches(start, lower, seen):
                    return True
        return False
    for folder in MAY_INCLUDE:
        if reaches(folder, folder, set()):
            return folder
    return None


def sources(root):
    for folder in MAY_INCLUDE:
        path = os.path.join(root, folder)
        for name in sorted(os.listdir(path)):
            if name.endswith((".h", ".cpp")):
                yield folder, os.path.join(folder, name)


def resolve(root, source, included):
    for base in [os.path.dirname(source)] + INCLUDE_ROOTS:
        candidate = os.path.normpath(os.path.join(base, included))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def main(root):
    faults = []
    looped = cycle_in_table()
    if looped:
        faults.append(f"the table lets {looped} include itself through other folders")
    for folder, source in sources(root):
        with open(os.path.join(root, source), encoding="utf-8") as text:
            for included in INCLUDE.findall(text.read()):
                # Made by the build from a file of the same folder.
                if included.endswith(".moc") or os.path.basename(included).startswith("ui_"):
                    continue
                target = resolve(root, source, included)
                if target is None:
                    faults.append(f"{source}: \"{included}\" is no file of the program")
                    continue
                owner = os.path.dirname(target)
                if owner != folder and owner not in MAY_INCLUDE[folder]:
                    faults.append(f"{source}: includes {target}, but {folder} may include only "
                                  f"{', '.join(MAY_INCLUDE[folder]) or 'its own headers'}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")))
