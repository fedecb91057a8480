#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
"""Writes the help fuzzer's large seeds into the folder given: help files
that reach each of the reader's bounds, and one past it, and the shapes
that cost the layout most. Too large to keep in the repository, they are
made afresh for each run; the small seeds are files in seeds/."""

import pathlib
import sys

HEAD = (b'<meta name="tallyroll-help" content="1">\n'
        b'<section id="contents"><h1>Contents</h1><p><a href="#rules">Rules</a></p></section>\n')


def topic(body):
    return HEAD + b'<section id="rules" data-context="1"><h1>Rules</h1>' + body + b'</section>\n'


def topics(count):
    return HEAD + b''.join(b'<section id="t%d"><h1>T</h1></section>' % i for i in range(count - 1))


def seeds():
    cell = b'<td>x</td>'
    word199 = b'n' * 199
    # Each bound at its limit and one past it.
    for elements in (1990, 2001):
        yield f'list-items-{elements}', topic(b'<ul>' + b'<li>x' * elements + b'</ul>')
    for cells in (1000, 1001):
        yield f'cells-{cells}', topic(b'<table>' + (b'<tr>' + cell * 25 + b'</tr>') * (cells // 25)
                                      + b'<tr>' + cell * (cells % 25) + b'</tr></table>')
    for letters in (10000, 10001):
        yield f'line-of-{letters}', topic(b'<p>' + (b'word ' * 2001)[:letters] + b'</p>')
    yield 'topic-of-200000', topic((b'<p>' + b'word ' * 1999 + b'</p>') * 20)
    yield 'topic-of-200001', topic((b'<p>' + b'word ' * 1999 + b'</p>') * 21)
    for count in (1000, 1001):
        yield f'topics-{count}', topics(count)
    # Shapes that pass every check and still cost the layout.
    yield 'nbsp-joined-words', topic(b'<p>' + (word199 + b'&nbsp;') * 40 + b'</p>')
    yield 'u00a0-joined-words', topic(b'<p>' + (word199 + '\u00a0'.encode()) * 40 + b'</p>')
    yield 'u202f-joined-words', topic(b'<p>' + (word199 + '\u202f'.encode()) * 40 + b'</p>')
    yield 'nesting-16-deep-repeated', topic((b'<ul><li>' * 8 + b'x' + b'</li></ul>' * 8) * 120)
    yield 'tables-3-deep-repeated', topic((b'<table><tr><td>' * 3 + b'x' + b'</td></tr></table>' * 3) * 300)
    yield 'tables-15-deep-repeated', topic((b'<table><tr><td>' * 15 + b'x' + b'</td></tr></table>' * 15) * 10)
    yield 'line-breaks-then-a-script', topic(b'<br>' * 1990 + b'<script>x</script>')
    yield 'long-line-of-tags', topic(b'<b>x</b> ' * 1990)
    yield 'list-item-with-2000-preformatted-lines', topic(b'<ul><li><pre>' + b'line\n' * 2000 + b'</pre></li></ul>')
    yield 'element-with-2000-attributes', topic(b'<p' + b''.join(b' data-a%d="%d"' % (i, i) for i in range(2000))
                                               + b'>x</p>')
    yield 'long-element-name', topic(b'<' + b'x' * 20000 + b'>')


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, contents in seeds():
        (folder / name).write_bytes(contents)


if __name__ == '__main__':
    main()
