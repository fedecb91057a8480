#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Reads what a compositor shows, on its own picture of the screen.
#
#   compositor_pictures.py detail PICTURE
#       How much of the picture is drawn in the screen's own pixels: 0 for a
#       picture enlarged twice from half its size (each two by two block of
#       pixels one colour, as a compositor enlarges a window drawn at scale
#       1), more the more detail lies in single pixels. Prints it.
#   compositor_pictures.py inside DESKTOP PICTURE
#       Whether the windows stay inside the screen: the picture's last row
#       and last column are still the empty desktop's (DESKTOP, taken before
#       the game started). Fails, saying where a window reaches the edge.
#   compositor_pictures.py bars DESKTOP PICTURE SCALE [OWN_COLOUR...]
#       Every title bar on the screen, the program's own and the
#       compositor's: a band 12 to 48 pixels high (times SCALE) and at least
#       150 wide, of one colour that is neither the desktop's there nor a
#       window's contents', with a title or buttons drawn on it. Prints each, one a
#       line, with the contrast against the bar of its most readable ink and
#       of the ink in its buttons' place (its right end; "none" without
#       ink there). Fails if either is below 4.5:1 on a bar of one of the
#       OWN_COLOURs (rrggbb), the program's own; any bar without them.
import sys

from PIL import Image


def luminance(colour):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4

    r, g, b = colour[:3]
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(one, other):
    a, b = luminance(one), luminance(other)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def detail(path):
    picture = Image.open(path).convert("L")
    width, height = picture.size
    pixels = picture.load()
    best = None
    # The enlarged window may start on an odd pixel: each of the four ways
    # of cutting the picture into blocks is tried, the best fit counts.
    for dx in (0, 1):
        for dy in (0, 1):
            total = 0
            for y in range(dy, height - 1, 2):
                for x in range(dx, width - 1, 2):
                    first = pixels[x, y]
                    total += (abs(pixels[x + 1, y] - first) + abs(pixels[x, y + 1] - first)
                              + abs(pixels[x + 1, y + 1] - first))
            mean = total / (width * height)
            best = mean if best is None else min(best, mean)
    print("%.3f" % best)


def crisp(path):
    picture = Image.open(path).convert("L")
    width, height = picture.size
    pixels = picture.load()
    edges = sharp = 0
    for y in range(height):
        for x in range(width - 1):
            step = abs(pixels[x + 1, y] - pixels[x, y])
            if step > 40:
                edges += 1
                if step > 160:
                    sharp += 1
    print("%.3f" % (sharp / edges if edges else 0))


def inside(desktop_path, path):
    desktop = Image.open(desktop_path).convert("RGB").load()
    picture_image = Image.open(path).convert("RGB")
    picture = picture_image.load()
    width, height = picture_image.size

    def differs(x, y):
        return any(abs(a - b) > 8 for a, b in zip(picture[x, y], desktop[x, y]))

    bottom = [x for x in range(width) if differs(x, height - 1)]
    right = [y for y in range(height) if differs(width - 1, y)]
    if bottom or right:
        where = []
        if bottom:
            where.append("the bottom edge from x %d to %d" % (bottom[0], bottom[-1]))
        if right:
            where.append("the right edge from y %d to %d" % (right[0], right[-1]))
        print("a window reaches " + " and ".join(where))
        sys.exit(1)


# The colours of the windows' contents in Qt's Fusion style, which the tests
# run with: a window's own and a text's page.
CONTENT_COLOURS = {(0xEF, 0xEF, 0xEF), (0xFF, 0xFF, 0xFF)}
READABLE = 4.5


def bars(desktop_path, path, scale, own):
    desktop = Image.open(desktop_path).convert("RGB").load()
    image = Image.open(path).convert("RGB")
    width, height = image.size
    pixels = image.load()
    lowest, highest, narrowest = 12 * scale, 48 * scale, 150 * scale
    # The rows of one colour from one x to another: a bar's rows above and
    # below its title. Keyed by where they run and their colour.
    rows = {}
    for y in range(height):
        x = 0
        while x < width:
            colour = pixels[x, y]
            end = x
            while end + 1 < width and pixels[end + 1, y] == colour:
                end += 1
            if (end - x + 1 >= narrowest and colour not in CONTENT_COLOURS and desktop[x, y] != colour
                    and desktop[end, y] != colour):
                rows.setdefault((x, end, colour), []).append(y)
            x = end + 1
    found = []
    for (left, right, colour), ys in rows.items():
        cluster = [ys[0]]
        for y in ys[1:] + [None]:
            if y is not None and y - cluster[-1] <= highest:
                cluster.append(y)
                continue
            top, bottom = cluster[0], cluster[-1]
            plain = set(cluster)
            if lowest <= bottom - top + 1 <= highest and len(plain) < bottom - top + 1:
                found.append((left, top, right, bottom, colour))
            if y is not None:
                cluster = [y]
    # A frame's edge round a bar is a band of its own: the bar inside counts.
    def holds(outer, inner):
        return outer != inner and outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] \
            and inner[3] <= outer[3]

    found = [bar for bar in found if not any(holds(bar, other) for other in found)]
    unreadable = False
    for left, top, right, bottom, colour in sorted(found, key=lambda bar: (bar[1], bar[0])):
        best, button = 1.0, None
        buttons_from = right - 3 * (bottom - top)
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                ink = pixels[x, y]
                if ink != colour:
                    ratio = contrast(ink, colour)
                    best = max(best, ratio)
                    if x >= buttons_from:
                        button = max(button or 1.0, ratio)
        print("bar %d,%d %dx%d #%02x%02x%02x title %.2f buttons %s"
              % (left, top, right - left + 1, bottom - top + 1, *colour, best,
                 "none" if button is None else "%.2f" % button))
        if not own or "%02x%02x%02x" % colour in own:
            unreadable = unreadable or best < READABLE or (button is not None and button < READABLE)
    if unreadable:
        sys.exit(1)


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "detail":
        detail(sys.argv[2])
    elif command == "crisp":
        crisp(sys.argv[2])
    elif command == "inside":
        inside(sys.argv[2], sys.argv[3])
    elif command == "bars":
        bars(sys.argv[2], sys.argv[3], int(sys.argv[4]), [c.lower() for c in sys.argv[5:]])
    else:
        sys.exit("unknown command " + command)
