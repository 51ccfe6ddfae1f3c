#!/usr/bin/env python3
"""Draws the skin images of the language packs: button backgrounds, icons and the page button,
as 8-bit RGB PNG files. The same pictures come out of every run: nothing random, no dates.

usage: make_skins.py OUTPUT_FOLDER
"""
import struct
import sys
import zlib
from pathlib import Path

KEY = (0xFF, 0x00, 0xFF)  # transparent pixels of the icons
# The menus' background, 0xECF4F6 in the program's blue-green-red order, behind the corners.
MENU_BACKGROUND = (0xF6, 0xF4, 0xEC)
ICON_SIDE = 31

# 5 x 7 letters for the keyboard icons, one string a row.
GLYPHS = {
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
}


class Picture:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, left, top, right, bottom, colour):
        for y in range(top, bottom):
            for x in range(left, right):
                self.put(x, y, colour)

    def disc(self, cx, cy, radius, colour, hollow_radius=None):
        for y in range(self.height):
            for x in range(self.width):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if d <= radius * radius and (hollow_radius is None or d > hollow_radius ** 2):
                    self.put(x, y, colour)

    def polygon(self, points, colour):
        """Fills the polygon by the even-odd rule at pixel centres."""
        for y in range(self.height):
            for x in range(self.width):
                px, py = x + 0.5, y + 0.5
                inside = False
                for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
                    if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                        inside = not inside
                if inside:
                    self.put(x, y, colour)

    def text(self, left, top, word, colour, scale=2):
        for letter in word:
            for row, bits in enumerate(GLYPHS[letter]):
                for column, bit in enumerate(bits):
                    if bit == "#":
                        self.rect(left + column * scale, top + row * scale,
                                  left + (column + 1) * scale, top + (row + 1) * scale, colour)
            left += 6 * scale

    def png(self):
        raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def button(side, border, face):
    """A rounded button of odd sides: its middle row and column stretch, its corners stay."""
    picture = Picture(side, side, MENU_BACKGROUND)
    radius = side // 2
    for y in range(side):
        for x in range(side):
            # Distance from the centre square of the rounded shape.
            cx = min(max(x, radius), side - 1 - radius)
            cy = min(max(y, radius), side - 1 - radius)
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d <= radius - 2:
                picture.put(x, y, face)
            elif d <= radius:
                picture.put(x, y, border)
    return picture


def icon():
    """An empty icon. The quick command menu's icons stand on the dark "text" faces and the
    keyboard's on the light "control" ones: each is coloured to show on its own."""
    return Picture(ICON_SIDE, ICON_SIDE, KEY)


def gps(on):
    picture = icon()
    colour = (0x20, 0xA0, 0x30) if on else (0xB0, 0xB0, 0xB0)
    picture.disc(15, 15, 13, colour, hollow_radius=10)
    picture.disc(15, 15, 5, colour)
    if not on:
        for i in range(4, 27):
            picture.rect(i - 1, i - 1, i + 2, i + 2, (0xD0, 0x20, 0x20))
    return picture


def view(three_d):
    picture = icon()
    colour = (0x70, 0xB8, 0xFF)
    if three_d:
        picture.polygon([(10, 6), (21, 6), (29, 25), (2, 25)], colour)
    else:
        picture.rect(4, 4, 27, 27, colour)
    for step in range(3):
        picture.rect(4, 9 + step * 6, 27, 10 + step * 6, (0xFF, 0xFF, 0xFF))
    return picture


def palette(night):
    picture = icon()
    if night:
        picture.disc(15, 15, 12, (0xF0, 0xE0, 0x90))
        picture.disc(21, 11, 10, KEY)
    else:
        picture.disc(15, 15, 8, (0xF0, 0xC0, 0x10))
        for x, y in [(15, 2), (15, 28), (2, 15), (28, 15), (6, 6), (24, 24), (6, 24), (24, 6)]:
            picture.disc(x, y, 2, (0xF0, 0xC0, 0x10))
    return picture


def jams(on):
    picture = icon()
    colours = [(0xD0, 0x20, 0x20), (0xF0, 0xC0, 0x10), (0x20, 0xA0, 0x30)]
    for row, colour in enumerate(colours):
        shown = colour if on else (0xC0 - row * 16,) * 3
        picture.rect(3, 4 + row * 9, 28, 10 + row * 9, shown)
    return picture


def keyboard(word):
    picture = icon()
    picture.rect(1, 6, 30, 25, (0x30, 0x30, 0x30))
    picture.text(4, 9, word, (0xFF, 0xFF, 0xFF))
    return picture


def caps(on):
    picture = icon()
    colour = (0x20, 0x20, 0x20) if on else (0xA0, 0xA0, 0xA0)
    picture.polygon([(15.5, 3), (28, 16), (21, 16), (21, 27), (10, 27), (10, 16), (3, 16)], colour)
    if not on:
        picture.polygon([(15.5, 7), (24, 15), (18, 15), (18, 24), (13, 24), (13, 15), (7, 15)],
                        KEY)
    return picture


# The keyboard's column beside the edit line: the list's pages and deleting, as shapes that read
# alike in every language and need no letters the font may lack.
def scroll(up):
    picture = icon()
    tip, base = (4, 26) if up else (27, 5)
    picture.polygon([(15.5, tip), (28, base), (3, base)], (0x20, 0x20, 0x20))
    return picture


def backspace():
    picture = icon()
    picture.polygon([(1, 15.5), (10, 6), (29, 6), (29, 25), (10, 25)], (0x20, 0x20, 0x20))
    for step in range(10):
        picture.rect(13 + step, 10 + step, 16 + step, 12 + step, KEY)
        picture.rect(13 + step, 19 - step, 16 + step, 21 - step, KEY)
    return picture


def check(selected):
    picture = icon()
    picture.rect(4, 4, 27, 27, (0x30, 0x30, 0x30))
    picture.rect(6, 6, 25, 25, (0xFF, 0xFF, 0xFF))
    if selected:
        picture.polygon([(8, 15), (12, 15), (14, 19), (22, 8), (25, 10), (14, 25)],
                        (0x20, 0xA0, 0x30))
    return picture


def next_page():
    picture = icon()
    # Dark-edged, so that it shows on the dark faces and the light ones alike.
    picture.polygon([(5, 2), (29, 15.5), (5, 29)], (0x10, 0x20, 0x40))
    picture.polygon([(8, 7), (23, 15.5), (8, 24)], (0xF0, 0xA0, 0x30))
    return picture


# The program writes a caption in the complement of its class's plain fill: white on the
# "text" class (fill black) and dark blue, RGB 03 5C A0, on the "control" class (fill 0x5FA3FC).
# The faces keep those captions readable, at least 4.5:1 in relative luminance, in both looks:
# the "text" faces are dark, the "control" faces light, and the focused look of each stands
# apart from the normal one.
TEXT_FACE, TEXT_FOCUSED_FACE = (0x2B, 0x4C, 0x7E), (0x10, 0x2A, 0x55)
TEXT_BORDER = (0x70, 0x80, 0x90)
CONTROL_FACE, CONTROL_FOCUSED_FACE = (0xE4, 0xF0, 0xFF), (0xFF, 0xEC, 0xB0)
CONTROL_BORDER = (0x20, 0x50, 0xA0)


def skins():
    yield "button_up_text", button(21, TEXT_BORDER, TEXT_FACE)
    yield "button_down_text", button(21, TEXT_BORDER, TEXT_FOCUSED_FACE)
    yield "button_up_control", button(15, CONTROL_BORDER, CONTROL_FACE)
    yield "button_down_control", button(15, CONTROL_BORDER, CONTROL_FOCUSED_FACE)
    yield "button_next", next_page()
    yield "selected", check(True)
    yield "unselected", check(False)
    yield "GPS_on", gps(True)
    yield "GPS_off", gps(False)
    yield "view2D", view(False)
    yield "view3D", view(True)
    yield "palette_day", palette(False)
    yield "palette_night", palette(True)
    yield "jams_on", jams(True)
    yield "jams_off", jams(False)
    yield "kbd_ru", keyboard("RU")
    yield "kbd_en", keyboard("EN")
    yield "caps_on", caps(True)
    yield "caps_off", caps(False)
    yield "scroll_up", scroll(True)
    yield "scroll_down", scroll(False)
    yield "backspace", backspace()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, picture in skins():
        (folder / (name + ".png")).write_bytes(picture.png())


if __name__ == "__main__":
    main()
