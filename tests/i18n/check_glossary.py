#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
"""Fails when a translation goes against its language's glossary.

Each i18n/glossary_<language>.md has two tables this reads:

- "Standard buttons": every text of the program with that English source
  must be translated exactly so, and where a Qt context is named, Qt's own
  catalogue (qtbase_<language>.qm) must word the button the same, so that
  our buttons and Qt's dialogs agree.
- "Words not to use": none may appear in the language's program texts
  (accelerator marks left out, each form of a text that counts), its help
  file (every paragraph, list item, heading, table cell and title the
  viewer shows), the desktop entry's keys for it or the AppStream file's
  elements for it (whole words, case-sensitive; /.../ is a regular
  expression). check_glossary_selftest.py plants a word in each of these.

  check_glossary.py SOURCE_DIR LCONVERT QTPATHS LANGUAGE...
"""
import functools
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import helptext  # noqa: E402


def table(markdown, heading):
    """The rows of the first table under `## heading`, as lists of cells."""
    section = re.search(r"^## " + re.escape(heading) + r"\n(.*?)(?=^## |\Z)", markdown, re.M | re.S)
    if not section:
        raise SystemExit(f"the glossary has no section '{heading}'")
    rows = []
    for line in section.group(1).splitlines():
        if not line.startswith("|"):
            continue
        cells = [cell.strip().replace("\\|", "|") for cell in re.split(r"(?<!\\)\|", line.strip())[1:-1]]
        if all(re.fullmatch(r"-+", cell) for cell in cells):
            continue
        rows.append(cells)
    return rows[1:]  # without the header


def pattern(avoid):
    if len(avoid) > 2 and avoid.startswith("/") and avoid.endswith("/"):
        return re.compile(avoid[1:-1])
    return re.compile(r"(?<!\w)" + re.escape(avoid) + r"(?!\w)")


def messages(ts_file):
    """(context, source, translation) of every text in a .ts file; a text
    that counts gives each of its forms."""
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [] if translation is None else translation.findall("numerusform")
            for text in [form.text or "" for form in forms] or [message.findtext("translation") or ""]:
                yield name, message.findtext("source"), text


def shown(text):
    """A text as the player reads it: accelerator marks left out."""
    return re.sub(r"&(.)", r"\1", text)


def page_blocks(help_file):
    """The help's blocks of text, every run of white space one space."""
    return [" ".join(text.split()) for _line, text in helptext.page_blocks(help_file, skip_code=False)]


def help_texts(help_file, english_file):
    """The help's blocks of text as plain text; those it keeps word for word
    from the English help (the licence) are not its language's."""
    english = set(page_blocks(english_file))
    for text in page_blocks(help_file):
        if text not in english:
            yield text


def desktop_texts(desktop_file, language):
    for line in desktop_file.read_text(encoding="utf-8").splitlines():
        key, _, value = line.partition("=")
        if key.endswith(f"[{language}]"):
            yield key, value


def appstream_texts(metainfo_file, language):
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for element in ET.parse(metainfo_file).getroot().iter():
        if element.get(lang) == language:
            yield element.tag, " ".join("".join(element.itertext()).split())


@functools.lru_cache(maxsize=None)
def qt_catalogue(lconvert, qtpaths, language):
    """Qt's own translations for `language`: {(context, source): translation}."""
    folder = subprocess.run([qtpaths, "--query", "QT_INSTALL_TRANSLATIONS"], check=True, capture_output=True,
                            text=True).stdout.strip()
    catalogue = Path(folder) / f"qtbase_{language}.qm"
    if not catalogue.is_file():
        raise SystemExit(f"Qt's catalogue {catalogue} is missing (Debian package qt6-translations-l10n)")
    with tempfile.TemporaryDirectory() as work:
        readable = Path(work) / "qtbase.ts"
        subprocess.run([lconvert, "-i", str(catalogue), "-o", str(readable)], check=True)
        return {(context, source): translation for context, source, translation in messages(readable)}


def check(source_dir, lconvert, qtpaths, language):
    failures = []
    glossary_file = source_dir / "i18n" / f"glossary_{language}.md"
    glossary = glossary_file.read_text(encoding="utf-8")
    ts_file = source_dir / "i18n" / f"tallyroll_{language}.ts"
    program = list(messages(ts_file))

    qt = None
    for english, wanted, qt_context in table(glossary, "Standard buttons"):
        found = [(context, text) for context, source, text in program if source == english]
        if not found:
            failures.append(f"{glossary_file.name}: no text of the program says \"{english}\"")
        for context, text in found:
            if text != wanted:
                failures.append(f"{ts_file.name}: {context} translates \"{english}\" as \"{text}\", not \"{wanted}\"")
        if qt_context:
            qt = qt or qt_catalogue(lconvert, qtpaths, language)
            theirs = qt.get((qt_context, english))
            if theirs != wanted:
                failures.append(
                    f"{glossary_file.name}: Qt's {qt_context} says \"{theirs}\" for \"{english}\", not \"{wanted}\"")

    texts = [(f"{ts_file.name} ({context}: {source!r})", shown(text)) for context, source, text in program]
    help_file = source_dir / "help" / f"TALYROLL_{language}.HLP"
    texts += [(help_file.name, text) for text in help_texts(help_file, source_dir / "help" / "TALYROLL.HLP")]
    desktop = source_dir / "packaging" / "io.github.tallyroll.Tallyroll.desktop"
    texts += [(f"{desktop.name} {key}", value) for key, value in desktop_texts(desktop, language)]
    metainfo = source_dir / "packaging" / "io.github.tallyroll.Tallyroll.metainfo.xml"
    texts += [(f"{metainfo.name} <{tag}>", text) for tag, text in appstream_texts(metainfo, language)]
    avoided = table(glossary, "Words not to use")
    if not avoided:
        failures.append(f"{glossary_file.name}: no words to avoid")
    for avoid, instead, _why in avoided:
        for where, text in texts:
            match = pattern(avoid).search(text)
            if match:
                failures.append(f"{where}: \"{match.group(0)}\" where the glossary says \"{instead}\": …{text[max(0, match.start() - 40):match.end() + 40]}…")
    return failures


def main():
    source_dir, lconvert, qtpaths, *languages = sys.argv[1:]
    if not languages:
        raise SystemExit("no languages to check")
    failures = []
    for language in languages:
        failures += check(Path(source_dir), lconvert, qtpaths, language)
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} texts go against the glossary (i18n/glossary_<language>.md)")
        return 1
    print(f"Every text follows the glossary of {', '.join(languages)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
