# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
"""The text of a help page as its viewer shows it, for the checks that read
the help files."""
import html.parser
import re


class PageText(html.parser.HTMLParser):
    """A help page's text block by block: a paragraph, list item, heading,
    table cell, title or preformatted block each a text of its own, whatever
    its case or its markup inside, without comments, tags and their
    attributes, each with the line it starts on. Runs of white space are one
    space, as the viewer shows them; no-break spaces are kept. With
    `skip_code`, preformatted text and code (commands, kept as they are in
    every language) are left out."""

    BLOCKS = {"html", "head", "title", "body", "section", "h1", "h2", "h3", "h4", "h5", "h6", "p", "ul", "ol", "li",
              "pre", "table", "tr", "td", "th", "br", "div", "dl", "dt", "dd", "blockquote"}
    CODE = {"pre", "code"}

    def __init__(self, skip_code):
        super().__init__(convert_charrefs=True)
        self.skip_code = skip_code
        self.blocks = []
        self.current = []
        self.line = 1
        self.in_code = 0

    def ends_block(self, tag):
        return tag in self.BLOCKS or (self.skip_code and tag in self.CODE)

    def end_block(self):
        text = re.sub(r"[ \t\r\n\f]+", " ", "".join(self.current)).strip(" ")
        if text:
            self.blocks.append((self.line, text))
        self.current = []
        self.line = self.getpos()[0]

    def handle_starttag(self, tag, attrs):
        if self.ends_block(tag):
            self.end_block()
        if self.skip_code and tag in self.CODE:
            self.in_code += 1

    def handle_endtag(self, tag):
        if self.skip_code and tag in self.CODE:
            self.in_code = max(0, self.in_code - 1)
        if self.ends_block(tag):
            self.end_block()

    def handle_data(self, data):
        if not self.in_code:
            if not "".join(self.current).strip():
                self.line = self.getpos()[0]
            self.current.append(data)

    def close(self):
        super().close()
        self.end_block()


def page_blocks(help_file, skip_code):
    """The blocks of `help_file` as (line, text) pairs."""
    reader = PageText(skip_code)
    reader.feed(help_file.read_text(encoding="utf-8"))
    reader.close()
    return reader.blocks
