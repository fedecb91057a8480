#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
"""Fails on typography a help file's reader would see as wrong.

Reads the text of every help file (help/TALYROLL*.HLP) as the viewer shows
it, not its markup or attributes, and names, with its line:

- a breaking space inside a formula: between a digit (or bracket) and an
  operator (+ − - × · ÷ : =) before another digit, where the line may
  break and leave "5" at one line's end and "+ 3" at the next one's start;
- a breaking space between the language's word for a square (its glossary's
  "square" row: square, Feld, case, casilla, and their plurals) and its
  number;
- quotation marks and apostrophes that the language does not write:
  English ’ “ ”; German „ “ and ’; French « » with a no-break space inside
  and ’; Spanish « » and ’.

Preformatted text and code (commands to type) are left as they are, and so
is a translation's text kept word for word from the English help (the
licence).

  check_help_typography.py SOURCE_DIR
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import helptext  # noqa: E402

NO_BREAK = "\u00a0\u202f"  # no-break space, narrow no-break space
OPERATORS = "+\u2212\\-\u00d7\u00b7\u00f7:="
FORMULA = re.compile(rf"[\d)]([ {NO_BREAK}])[{OPERATORS}]([ {NO_BREAK}])(?=[\d(])")


def blocks(help_file):
    return helptext.page_blocks(help_file, skip_code=True)


def square_word(source_dir, language):
    """The language's word for a square, from its glossary's "square" row
    ("das Feld" gives "Feld")."""
    if language == "en":
        return "square"
    glossary = (source_dir / "i18n" / f"glossary_{language}.md").read_text(encoding="utf-8")
    row = re.search(r"^\| square \| ([^|]+) \|", glossary, re.M)
    if not row:
        raise SystemExit(f"glossary_{language}.md has no row for \"square\"")
    return row.group(1).split()[-1]


def quote_findings(language, text):
    """What is wrong with the quotation marks and apostrophes of `text`."""
    found = []
    if "'" in text:
        found.append("a straight apostrophe (') where the language writes ’")
    if '"' in text:
        found.append('a straight quotation mark (")')
    if language == "en":
        for mark in "„«»":
            if mark in text:
                found.append(f"{mark} where English writes “ ”")
    elif language == "de":
        for mark in "”«»":
            if mark in text:
                found.append(f"{mark} where German writes „ “")
        depth = 0
        for mark in re.findall("[„“]", text):
            depth += 1 if mark == "„" else -1
            if depth < 0:
                found.append("a “ that no „ opens, where German writes „ “")
                depth = 0
    else:
        for mark in "“”„":
            if mark in text:
                found.append(f"{mark} where the language writes « »")
        if language == "fr":
            if re.search(f"«(?![{NO_BREAK}])", text):
                found.append("« without a no-break space after it")
            if re.search(f"(?<![{NO_BREAK}])»", text):
                found.append("» without a no-break space before it")
        else:
            if re.search(rf"«[\s{NO_BREAK}]|[\s{NO_BREAK}]»", text):
                found.append("a space inside « »")
    return found


def check(source_dir, help_file):
    language = re.fullmatch(r"TALYROLL(?:_([a-z]+))?\.HLP", help_file.name).group(1) or "en"
    english = set() if language == "en" else {text for _line, text in blocks(source_dir / "help" / "TALYROLL.HLP")}
    square = re.compile(rf"\b({re.escape(square_word(source_dir, language))}\w{{0,2}}) (?=\d)", re.I)
    findings = []
    for line, text in blocks(help_file):
        if text in english:
            continue
        for match in FORMULA.finditer(text):
            if " " in match.group(1, 2):
                findings.append((line, "a breaking space in the formula",
                                 text[max(0, match.start() - 4):match.end() + 4]))
        for match in square.finditer(text):
            findings.append((line, f"a breaking space between \"{match.group(1)}\" and its number",
                             text[match.start():match.end() + 2]))
        for finding in quote_findings(language, text):
            findings.append((line, finding, text[:60] + ("…" if len(text) > 60 else "")))
    return findings


def main():
    source_dir = Path(sys.argv[1])
    files = sorted((source_dir / "help").glob("TALYROLL*.HLP"))
    if not files:
        raise SystemExit("no help files")
    total = 0
    for help_file in files:
        findings = check(source_dir, help_file)
        total += len(findings)
        for line, what, where in findings:
            print(f"{help_file.name}:{line}: {what}: {where}")
        print(f"{help_file.name}: {len(findings)} findings")
    if total:
        print(f"{total} typographic faults in the help")
        return 1
    print(f"The typography of {len(files)} help files holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
