#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
"""Fails when check_glossary.py misses a word it forbids where it claims to
look.

For each language, each word of its glossary's "Words not to use" (a text
its pattern matches, for a regular expression) is planted in a copy of the
texts, in turn in each place the check reads: a help paragraph, list item,
heading, table cell and title, written as the help's reader accepts them;
a catalogue text with an accelerator mark inside the word, and a form of a
text that counts; a desktop entry key; an AppStream element. The check must
name each planted word, in the file it was planted in.

  check_glossary_selftest.py SOURCE_DIR LCONVERT QTPATHS LANGUAGE...
"""
import re
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_glossary  # noqa: E402

try:
    import re._parser as regex_parser  # Python 3.11 and later
    import re._constants as regex_constants
except ImportError:  # pragma: no cover - older Python
    import sre_parse as regex_parser
    import sre_constants as regex_constants


def example(parsed):
    """A short text that the parsed regular expression matches."""
    text = ""
    for op, value in parsed:
        if op == regex_constants.LITERAL:
            text += chr(value)
        elif op == regex_constants.IN:
            text += example([value[0]]) if value[0][0] != regex_constants.NEGATE else "a"
        elif op == regex_constants.RANGE:
            text += chr(value[0])
        elif op == regex_constants.CATEGORY:
            text += {regex_constants.CATEGORY_DIGIT: "0", regex_constants.CATEGORY_SPACE: " "}.get(value, "a")
        elif op == regex_constants.ANY:
            text += "a"
        elif op in (regex_constants.MAX_REPEAT, regex_constants.MIN_REPEAT):
            low, _high, item = value
            text += example(item) * low
        elif op == regex_constants.SUBPATTERN:
            text += example(value[-1])
        elif op == regex_constants.BRANCH:
            text += example(value[1][0])
        elif op in (regex_constants.AT, regex_constants.ASSERT, regex_constants.ASSERT_NOT):
            pass  # a place, not a letter; the word is tried against the whole pattern below
        else:
            raise SystemExit(f"cannot plant a word for the pattern element {op}")
    return text


def planted_word(avoid):
    """The word to plant for a glossary entry: the entry itself, or a text its
    regular expression matches."""
    if len(avoid) > 2 and avoid.startswith("/") and avoid.endswith("/"):
        word = example(regex_parser.parse(avoid[1:-1]))
    else:
        word = avoid
    if not check_glossary.pattern(avoid).search(f" {word} "):
        raise SystemExit(f"the word planted for {avoid}, {word!r}, does not match it")
    return word


def xml_escaped(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def insert_after(text, anchor, planted, where):
    """`text` with `planted` just after the first match of the regular
    expression `anchor`."""
    match = re.search(anchor, text, re.S)
    if not match:
        raise SystemExit(f"no place to plant a word: {where} has nothing like {anchor}")
    return text[:match.end()] + planted + text[match.end():]


def help_place(anchor, template):
    return lambda text, word, language: insert_after(text, anchor, template.format(word=word), "the help")


def accelerated(word):
    # The accelerator mark inside the word: "F&ertig" shows "Fertig".
    return xml_escaped(word[:1]) + "&amp;" + xml_escaped(word[1:]) if len(word) > 1 else "&amp;" + xml_escaped(word)


def catalogue_place(anchor, planted):
    return lambda text, word, language: insert_after(text, anchor, planted(word), "the catalogue")


def desktop_place(key, separator):
    return lambda text, word, language: insert_after(text, rf"\n{key}\[{language}\]=", word + separator,
                                                     "the desktop entry")


def appstream_place(element):
    return lambda text, word, language: insert_after(text, rf'<{element} xml:lang="{language}">',
                                                     xml_escaped(word) + " ", "the AppStream file")


def appstream_list_item(text, word, language):
    item = f'<ul><li>One</li><li xml:lang="{language}">{xml_escaped(word)}</li></ul>\n'
    return insert_after(text, r"<description>\s*", item, "the AppStream file")


HELP = "help/TALYROLL_{language}.HLP"
CATALOGUE = "i18n/tallyroll_{language}.ts"
DESKTOP = "packaging/io.github.tallyroll.Tallyroll.desktop"
APPSTREAM = "packaging/io.github.tallyroll.Tallyroll.metainfo.xml"

# Each place: its name, its file ({language} filled in), and how a word is
# planted in that file's text.
PLACES = [
    ("help paragraph", HELP, help_place(r'<section id="rules"[^>]*>.*?<p>', " {word} ")),
    ("help paragraph in capitals", HELP, help_place(r'<section id="rules"[^>]*>', "\n<P>One {word} two.</P>")),
    ("help list item", HELP, help_place(r"<ol>\s*<li>", " {word} ")),
    ("help list item after a paragraph of its own", HELP, help_place(r"<ol>", "\n<li><p>One.</p>\n{word} two.</li>")),
    ("help list item after a list inside it", HELP,
     help_place(r"<ol>", "\n<li>One\n<ul><li>two</li></ul>\n{word}.</li>")),
    ("help list item in capitals", HELP, help_place(r"<ol>", "\n<LI>One <b>two</b> {word}.</LI>")),
    ("help list item that names the software", HELP, help_place(r"<ol>", "\n<li>Software: {word}.</li>")),
    ("help main heading", HELP, help_place(r'<section id="rules"[^>]*>\s*<h1>', "{word} ")),
    ("help heading", HELP, help_place(r"<h2>", "{word} ")),
    ("help table cell", HELP, help_place(r"<td>(?=[^<])", "{word} ")),
    ("help table heading cell", HELP, help_place(r"<table>", "\n<tr><th>{word}</th><th>One</th></tr>")),
    ("help title", HELP, help_place(r"<title>", "{word} ")),
    ("catalogue text with an accelerator", CATALOGUE,
     catalogue_place(r"<translation>(?=[^<]*&amp;)", lambda word: accelerated(word) + " ")),
    ("catalogue form of a count", CATALOGUE, catalogue_place(r"<numerusform>", lambda word: xml_escaped(word) + " ")),
    ("desktop entry comment", DESKTOP, desktop_place("Comment", " ")),
    ("desktop entry keywords", DESKTOP, desktop_place("Keywords", ";")),
    ("desktop entry generic name", DESKTOP, desktop_place("GenericName", " ")),
    ("AppStream summary", APPSTREAM, appstream_place("summary")),
    ("AppStream paragraph", APPSTREAM, appstream_place("p")),
    ("AppStream list item", APPSTREAM, appstream_list_item),
]


def copy_texts(source_dir, copy):
    for folder in ("i18n", "help", "packaging"):
        shutil.copytree(source_dir / folder, copy / folder)


def main():
    source_dir, lconvert, qtpaths, *languages = sys.argv[1:]
    source_dir = Path(source_dir)
    if not languages:
        raise SystemExit("no languages to check")
    missed = []
    planted = 0
    with tempfile.TemporaryDirectory() as work:
        copy = Path(work)
        copy_texts(source_dir, copy)
        for language in languages:
            before = set(check_glossary.check(copy, lconvert, qtpaths, language))
            glossary = (copy / "i18n" / f"glossary_{language}.md").read_text(encoding="utf-8")
            words = [planted_word(avoid) for avoid, _instead, _why in check_glossary.table(glossary, "Words not to use")]
            if not words:
                raise SystemExit(f"glossary_{language}.md forbids no word to plant")
            for place, relative, plant in PLACES:
                file = copy / relative.format(language=language)
                original = file.read_text(encoding="utf-8")
                for word in words:
                    file.write_text(plant(original, word, language), encoding="utf-8")
                    named = [failure for failure in set(check_glossary.check(copy, lconvert, qtpaths, language)) - before
                             if failure.startswith(file.name) and word.strip() in failure]
                    planted += 1
                    if not named:
                        missed.append(f"{language}: {word!r} in a {place} ({file.name}) is not named")
                file.write_text(original, encoding="utf-8")
    for line in missed:
        print(line)
    if missed:
        print(f"check_glossary.py missed {len(missed)} of {planted} planted words")
        return 1
    print(f"check_glossary.py named each of {planted} planted words")
    return 0


if __name__ == "__main__":
    sys.exit(main())
