#!/usr/bin/env python3
"""Draws the preferences module's embedded images into ZkPreferencesUi/images/.

The pictures are drawn here and written with Pillow (Debian's python3-pil); the
output is byte-for-byte reproducible, so regenerating never causes noise in
version control. Run from the repository root: python3 tools/make_images.py
"""

import math
import os

from PIL import Image

OUT_DIR = os.path.join("ZkPreferencesUi", "images")

CLEAR = (0, 0, 0, 0)
MAGENTA = (255, 0, 255, 255)  # the bitmap strip's transparent colour


def rgb(hex_code, alpha=255):
    return (int(hex_code[0:2], 16), int(hex_code[2:4], 16), int(hex_code[4:6], 16), alpha)


# --- Canvas -------------------------------------------------------------------


class Canvas:
    """RGBA pixels with a few drawing helpers.

    Smooth canvases antialias shapes from their signed distance; hard ones keep
    edges binary, which the colour-keyed bitmap and the GIF need.

    Drawing coordinates are pixels of the picture at its normal size. A canvas of
    scale 2 holds twice as many pixels each way for the same picture: shapes are
    sampled at its own pixels, so curves and slopes come out finer, while pixel art
    (rectangles, sprites, glyphs) keeps its cells, each now 2 by 2.
    """

    def __init__(self, width, height, background=CLEAR, smooth=True, scale=1):
        self.scale = scale
        self.width, self.height = width * scale, height * scale
        self.smooth = smooth
        self.pixels = [background] * (self.width * self.height)

    def blend(self, x, y, colour, coverage=1.0):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return
        i = y * self.width + x
        src_a = colour[3] / 255 * coverage
        if src_a >= 1:
            self.pixels[i] = colour
            return
        dst = self.pixels[i]
        dst_a = dst[3] / 255 * (1 - src_a)
        out_a = src_a + dst_a
        if out_a <= 0:
            return
        mixed = [round((colour[k] * src_a + dst[k] * dst_a) / out_a) for k in range(3)]
        self.pixels[i] = (*mixed, round(out_a * 255))

    def rect(self, x, y, w, h, colour):
        s = self.scale
        for yy in range(y * s, (y + h) * s):
            for xx in range(x * s, (x + w) * s):
                self.blend(xx, yy, colour)

    def frame(self, x, y, w, h, colour):
        self.rect(x, y, w, 1, colour)
        self.rect(x, y + h - 1, w, 1, colour)
        self.rect(x, y, 1, h, colour)
        self.rect(x + w - 1, y, 1, h, colour)

    def line(self, x0, y0, x1, y1, colour):
        """One-pixel line between pixel indices, for pixel art: Bresenham at scale 1;
        larger, a stroke one picture pixel wide through the same pixel centres."""
        if self.scale > 1:
            box = (min(x0, x1), min(y0, y1), max(x0, x1) + 1, max(y0, y1) + 1)
            self.shape(segment(x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, 1.0), colour, box)
            return
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x1 > x0 else -1), (1 if y1 > y0 else -1)
        err = dx + dy
        while True:
            self.blend(x0, y0, colour)
            if (x0, y0) == (x1, y1):
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def sprite(self, x, y, rows, colours):
        """Pixel art from strings: each character is a key of colours, "." is left alone."""
        for dy, row in enumerate(rows):
            for dx, cell in enumerate(row):
                if cell != ".":
                    self.rect(x + dx, y + dy, 1, 1, colours[cell])

    def text(self, x, y, string, colour):
        for ch in string:
            glyph = FONT[ch]
            self.sprite(x, y, glyph, {"#": colour})
            x += len(glyph[0]) + 1

    def shape(self, sdf, colour, box=None):
        """Fills where the signed distance is negative, sampled at the canvas's pixel centres."""
        s = self.scale
        x0, y0, x1, y1 = (v * s for v in box) if box else (0, 0, self.width, self.height)
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                d = sdf((x + 0.5) / s, (y + 0.5) / s) * s
                coverage = min(1.0, max(0.0, 0.5 - d)) if self.smooth else float(d <= 0)
                if coverage > 0:
                    self.blend(x, y, colour, coverage)

    def outlined(self, sdf, fill, edge, width=1.0):
        self.shape(grow(sdf, width), edge)
        self.shape(sdf, fill)

    def polygon(self, points, fill, edge):
        """Pixel-art polygon: vertices are pixel indices, the outline is Bresenham."""
        self.shape(polygon([(px + 0.5, py + 0.5) for px, py in points]), fill)
        for a, b in zip(points, points[1:] + points[:1]):
            self.line(*a, *b, edge)

    def paste(self, other, x, y):
        x, y = round(x * self.scale), round(y * self.scale)
        for yy in range(other.height):
            start = (y + yy) * self.width + x
            self.pixels[start:start + other.width] = other.pixels[yy * other.width:(yy + 1) * other.width]


# Glyphs for file-type labels, mostly 3x5: "I" is narrow so DICT fits on a page,
# "W" is wide because three columns cannot tell it from "H".
FONT = {
    "C": (".##", "#..", "#..", "#..", ".##"),
    "D": ("##.", "#.#", "#.#", "#.#", "##."),
    "F": ("###", "#..", "##.", "#..", "#.."),
    "G": (".##", "#..", "#.#", "#.#", ".##"),
    "H": ("#.#", "#.#", "###", "#.#", "#.#"),
    "I": ("#", "#", "#", "#", "#"),
    "P": ("##.", "#.#", "##.", "#..", "#.."),
    "S": (".##", "#..", ".#.", "..#", "##."),
    "T": ("###", ".#.", ".#.", ".#.", ".#."),
    "U": ("#.#", "#.#", "#.#", "#.#", "###"),
    "W": ("#...#", "#...#", "#.#.#", "#.#.#", ".#.#."),
    "X": ("#.#", "#.#", ".#.", "#.#", "#.#"),
}


def text_width(string):
    return sum(len(FONT[ch][0]) + 1 for ch in string) - 1


# --- Signed distance shapes -----------------------------------------------------


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def segment(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def sdf(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) - width / 2

    return sdf


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def sdf(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius

    return sdf


def polygon(points):
    edges = list(zip(points, points[1:] + points[:1]))

    def sdf(x, y):
        inside = False
        nearest = math.inf
        for (ax, ay), (bx, by) in edges:
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            nearest = min(nearest, math.hypot(x - ax - t * ex, y - ay - t * ey))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -nearest if inside else nearest

    return sdf


def union(*sdfs):
    return lambda x, y: min(s(x, y) for s in sdfs)


def minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def grow(sdf, amount):
    return lambda x, y: sdf(x, y) - amount


# --- Shared pictograms ----------------------------------------------------------

INK = rgb("404040")
EDGE = rgb("2c3038")
PAPER = rgb("ffffff")
PAPER_FOLD = rgb("c8ccd2")
PAGE_TEXT = rgb("9aa4b4")


def page(c, x0, y0, x1, y1, ear):
    """A sheet with a dog-eared top-right corner; coordinates are inclusive pixels."""
    for y in range(y0, y1 + 1):
        right = x1 - max(0, ear - (y - y0))
        c.rect(x0, y, right - x0 + 1, 1, PAPER)
    for y in range(y0, y0 + ear):
        c.rect(x1 - ear, y, y - y0 + 1, 1, PAPER_FOLD)
    corner = [(x0, y0), (x1 - ear, y0), (x1, y0 + ear), (x1, y1), (x0, y1)]
    for a, b in zip(corner, corner[1:] + corner[:1]):
        c.line(*a, *b, EDGE)
    c.line(x1 - ear, y0, x1 - ear, y0 + ear, EDGE)
    c.line(x1 - ear, y0 + ear, x1, y0 + ear, EDGE)


STAR = ("...#...", "..###..", "#######", ".#####.", "..###..", ".##.##.", ".#...#.")


# --- Page icons (32x32, shown enlarged on mid grey) ---------------------------------


def general_icon(scale):
    c = Canvas(32, 32, scale=scale)
    teeth, step = 8, 2 * math.pi / 8
    outline = []
    for i in range(teeth):
        a = i * step
        for angle, r in ((a - 0.24, 10.5), (a - 0.13, 14.5), (a + 0.13, 14.5), (a + 0.24, 10.5)):
            outline.append((16 + r * math.cos(angle), 16 + r * math.sin(angle)))
    gear = minus(polygon(outline), disc(16, 16, 4.5))
    c.outlined(gear, rgb("6f93c8"), EDGE, 1.2)
    c.shape(ring(16, 16, 7.2, 1.2), rgb("4a6fa5"))
    return c


def cursor_icon(scale):
    c = Canvas(32, 32, scale=scale)
    # Crosshair with its pick box; the lines stop at the box as on a real cursor.
    c.rect(1, 10, 6, 1, EDGE)
    c.rect(14, 10, 6, 1, EDGE)
    c.rect(10, 1, 1, 6, EDGE)
    c.rect(10, 14, 1, 6, EDGE)
    c.frame(7, 7, 7, 7, EDGE)
    arrow = [(0, 0), (0, 14), (3.4, 10.8), (5.9, 16.2), (8.2, 15.2), (5.8, 9.8), (10.2, 9.8)]
    c.outlined(polygon([(15.8 + x, 14.6 + y) for x, y in arrow]), PAPER, EDGE, 1.3)
    return c


def units_icon(scale):
    c = Canvas(32, 32, scale=scale)
    c.outlined(box(2, 10, 30, 23, 1.5), rgb("f5d24a"), EDGE, 1.2)
    for i, x in enumerate(range(5, 29, 3)):
        c.rect(x, 11, 1, 6 if i % 2 == 0 else 3, EDGE)
    return c


def look_icon(scale):
    c = Canvas(32, 32, scale=scale)
    palette = minus(minus(disc(16, 16, 13.5), disc(28, 25, 5.5)), disc(20.5, 21, 2.4))
    c.outlined(palette, rgb("deb887"), EDGE, 1.2)
    for x, y, colour in ((9.5, 11, "e04040"), (16, 7.5, "f5d030"), (22.5, 10.5, "40b050"),
                         (8.5, 18.5, "3a70e0"), (12.5, 24.5, "f5f5f5")):
        c.outlined(disc(x, y, 2.6), rgb(colour), rgb("000000", 90), 0.8)
    return c


def application_icon(scale):
    c = Canvas(32, 32, scale=scale)
    c.outlined(union(box(3, 5, 14, 10, 1.5), box(3, 7, 29, 27, 1.5)), rgb("d9a030"), EDGE, 1.2)
    c.outlined(box(3, 11, 29, 27, 1.5), rgb("f7c95a"), EDGE, 1.2)
    c.rect(5, 13, 22, 1, rgb("fbe3a4"))
    return c


def documents_icon(scale):
    c = Canvas(32, 32, scale=scale)
    page(c, 6, 2, 25, 29, 6)
    for y, length in ((11, 14), (14, 14), (17, 10), (20, 14), (23, 8)):
        c.rect(9, y, length, 2, PAGE_TEXT)
    return c


# --- Small list buttons (18x10) --------------------------------------------------------


def list_add(scale):
    c = Canvas(18, 10, scale=scale)
    c.rect(5, 4, 8, 2, INK)
    c.rect(8, 1, 2, 8, INK)
    return c


def list_remove(scale):
    c = Canvas(18, 10, scale=scale)
    c.rect(5, 4, 8, 2, INK)
    return c


def list_action(scale):
    """A cog and the arrow of a drop-down menu. At the normal size they are pixel art,
    which stays sharp where shapes this small would blur; larger, shapes over the same
    cells."""
    c = Canvas(18, 10, scale=scale)
    if scale == 1:
        cog = ("...##...", ".#.##.#.", "..####..", "###..###", "###..###", "..####..", ".#.##.#.", "...##...")
        c.sprite(2, 1, cog, {"#": INK})
        c.sprite(11, 4, ("#####", ".###.", "..#.."), {"#": INK})
        return c
    outline = []
    for i in range(8):
        a = i * math.pi / 4
        for angle, r in ((a - 0.40, 2.8), (a - 0.24, 4.0), (a + 0.24, 4.0), (a + 0.40, 2.8)):
            outline.append((6 + r * math.cos(angle), 5 + r * math.sin(angle)))
    c.shape(minus(polygon(outline), disc(6, 5, 1.3)), INK)
    c.shape(polygon([(11, 4), (16, 4), (13.5, 7)]), INK)
    return c


# The buttons show these in a 23 by 23 icon box. Qt 6.4 gives an icon's image the ratio
# that fits it to the box: only an image as wide as the box at twice the size (46) gets
# ratio 2; a narrower one gets less and is drawn too large. So the 2x images are centred
# in transparent columns to that width, which leaves the picture where it was.
LIST_ICON_BOX = 23


def list_button(draw):
    def image(scale):
        c = draw(scale)
        if scale == 1:
            return c
        box = Canvas(LIST_ICON_BOX, c.height // scale, scale=scale)
        box.paste(c, (LIST_ICON_BOX - c.width / scale) / 2, 0)
        return box

    return image


def info_icon():
    c = Canvas(32, 32)
    c.outlined(disc(16, 16, 14.5), rgb("2f7ad8"), rgb("1c56a6"), 1.0)
    c.shape(disc(16, 9.5, 2.3), PAPER)
    c.shape(union(box(14, 13, 18, 25), box(12.5, 13, 18, 15), box(12.5, 23, 19.5, 25)), PAPER)
    return c


# --- The 16x16 bitmap strip ------------------------------------------------------------

LABEL_COLOURS = {
    "CFG": "5a6e8c", "PGP": "3c8c50", "CUI": "8250aa", "DICT": "96642f",
    "TTF": "2850aa", "SHX": "14828c", "DWT": "d25a1e",
}


def tile(scale):
    return Canvas(16, 16, MAGENTA, smooth=False, scale=scale)


def file_tile(label, scale):
    c = tile(scale)
    page(c, 3, 0, 14, 15, 4)
    c.rect(5, 3, 5, 1, PAGE_TEXT)
    c.rect(5, 5, 7, 1, PAGE_TEXT)
    width = text_width(label)
    band_x, band_w = (0, 15) if width > 11 else (1, 13)
    c.rect(band_x, 7, band_w, 7, rgb(LABEL_COLOURS[label]))
    c.text(band_x + (band_w - width + 1) // 2, 8, label, PAPER)
    return c


def printer_tile(plot_styles, scale):
    c = tile(scale)
    c.frame(4, 0, 8, 7, EDGE)
    c.rect(5, 1, 6, 6, PAPER)
    c.rect(6, 2, 4, 1, PAGE_TEXT)
    c.rect(6, 4, 3, 1, PAGE_TEXT)
    c.frame(1, 6, 14, 7, EDGE)
    c.rect(2, 7, 12, 5, rgb("c9ccd2"))
    c.rect(2, 7, 12, 1, rgb("e4e6ea"))
    c.rect(3, 10, 10, 1, rgb("6b707a"))
    c.rect(12, 8, 1, 1, rgb("30c040"))
    c.frame(3, 11, 10, 5, EDGE)
    c.rect(4, 12, 8, 3, PAPER)
    if plot_styles:
        for x, colour in ((4, "e04040"), (7, "30a040"), (10, "3060d0")):
            c.rect(x, 13, 2, 2, rgb(colour))
    return c


def info_tile(scale):
    c = tile(scale)
    c.outlined(disc(8, 8, 6.4), rgb("2f7ad8"), rgb("1c56a6"))
    c.rect(7, 3, 2, 2, PAPER)
    c.rect(6, 6, 3, 1, PAPER)
    c.rect(7, 7, 2, 4, PAPER)
    c.rect(6, 11, 4, 1, PAPER)
    return c


def blank_page_tile(scale):
    c = tile(scale)
    page(c, 2, 0, 13, 15, 4)
    return c


def globe_tile(scale):
    c = tile(scale)
    c.outlined(disc(8, 8, 6.4), rgb("4a90dc"), rgb("1f4f8f"))
    land = union(disc(5, 5.5, 2.4), disc(6, 9, 1.8), box(8.5, 3, 12, 6), disc(11, 11, 2.2))
    c.shape(intersect(land, disc(8, 8, 6.4)), rgb("4cae4c"))
    return c


FOLDER_COLOURS = {
    "yellow": (rgb("f7cd5a"), rgb("dca232"), rgb("8c6414")),
    "blue": (rgb("82aff0"), rgb("4e84d2"), rgb("1e3c82")),
    "green": (rgb("8cd278"), rgb("56a648"), rgb("286428")),
}


def folder_tile(colour, is_open, scale, marked=False, spread=False):
    light, dark, edge = FOLDER_COLOURS[colour]
    c = tile(scale)
    c.polygon([(1, 2), (6, 2), (7, 3), (14, 3), (14, 14), (1, 14)], dark, edge)
    if is_open:
        if spread:
            c.frame(4, 1, 8, 8, EDGE)
            c.rect(5, 2, 6, 6, PAPER)
        c.frame(3, 4, 9, 6, EDGE)
        c.rect(4, 5, 7, 4, PAPER)
        c.polygon([(4, 7), (15, 7), (13, 14), (1, 14)], light, edge)
    else:
        c.polygon([(1, 5), (14, 5), (14, 14), (1, 14)], light, edge)
        c.rect(2, 6, 12, 1, rgb("ffffff", 110))
    if marked:
        c.sprite(7, 7, STAR, {"#": rgb("ffd21e")})
    return c


def stack_tile(fanned, scale):
    c = tile(scale)
    if fanned:
        # Sheets turned about a common point at the bottom, like a hand of cards.
        for degrees in (-20, 20, 0):
            cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
            corners = [(-3, 0), (3, 0), (3, -11), (-3, -11)]
            c.polygon([(round(8 + x * cos - y * sin), round(14 + x * sin + y * cos)) for x, y in corners],
                      PAPER, EDGE)
        for row in (6, 8, 10):
            c.rect(7, row, 3, 1, PAGE_TEXT)
        return c
    for x, y in ((5, 0), (3, 2), (1, 4)):
        page(c, x, y, x + 8, y + 11, 3)
    for row in (8, 10, 12):
        c.rect(3, row, 5, 1, PAGE_TEXT)
    return c


def warning_tile(scale):
    c = tile(scale)
    c.polygon([(7, 1), (8, 1), (15, 14), (0, 14)], rgb("ffcc00"), EDGE)
    c.rect(7, 5, 2, 5, EDGE)
    c.rect(7, 11, 2, 2, EDGE)
    return c


OPEN_BOOK = (
    ".EEEE......EEEE.",
    "EWWWWEE..EEWWWWE",
    "EWWWWWWEEWWWWWWE",
    "EWLLLWWEEWWLLLWE",
    "EWWWWWWEEWWWWWWE",
    "EWLLLLWEEWLLLLWE",
    "EWWWWWWEEWWWWWWE",
    "EEEEEWWEEWWEEEEE",
    "GGGGGEEEEEEGGGGG",
    "....GGGGGGGG....",
)

# Spines standing on the shelf: colour, left edge, inner width, top.
BOOKS = (("c83c3c", 1, 3, 2), ("3c64c8", 4, 3, 1), ("3ca050", 7, 2, 3), ("d29628", 9, 3, 2))


def books_tile(opened, scale):
    c = tile(scale)
    c.rect(0, 14, 16, 2, rgb("7a5230"))
    for colour, x, w, top in BOOKS:
        c.frame(x, top, w + 2, 14 - top, EDGE)
        c.rect(x + 1, top + 1, w, 13 - top - 1, rgb(colour))
        c.rect(x + 1, top + 3, w, 1, rgb("f0e6c8"))
        c.rect(x + 1, 11, w, 1, rgb("f0e6c8"))
    if opened:
        # The expanded form: a book lying open in front of the shelf.
        c.sprite(0, 6, OPEN_BOOK, {"E": EDGE, "W": PAPER, "L": PAGE_TEXT, "G": rgb(BOOKS[2][0])})
    return c


def core_strip(scale):
    tiles = [
        file_tile("CFG", scale), file_tile("PGP", scale), printer_tile(False, scale), file_tile("CUI", scale),
        printer_tile(True, scale), info_tile(scale), blank_page_tile(scale), file_tile("DICT", scale),
        file_tile("TTF", scale), file_tile("SHX", scale), info_tile(scale), globe_tile(scale),
        folder_tile("yellow", False, scale), folder_tile("yellow", True, scale),
        folder_tile("blue", False, scale), folder_tile("blue", True, scale),
        stack_tile(False, scale), stack_tile(True, scale), warning_tile(scale),
        books_tile(False, scale), books_tile(True, scale),
        folder_tile("green", True, scale, marked=True), folder_tile("green", True, scale, marked=True, spread=True),
        file_tile("DWT", scale),
    ]
    strip = Canvas(16 * len(tiles), 16, MAGENTA, smooth=False, scale=scale)
    for n, t in enumerate(tiles):
        strip.paste(t, 16 * n, 0)
    return strip


# --- Theme previews (640x400) ------------------------------------------------------------

THEMES = {
    "light": {
        "title": "dfe3e8", "chrome": "f0f2f5", "border": "c4c9d0", "button": "d6dbe2",
        "glyph": "4a5566", "accent": "2f7ad8", "label": "9aa3b0", "canvas": "ffffff",
        "grid": "eef0f3", "geometry": "1e2430", "hidden": "b0b6c0",
    },
    "dark": {
        "title": "1e2126", "chrome": "2d3138", "border": "454b55", "button": "3b4049",
        "glyph": "c6ccd6", "accent": "4a9cf0", "label": "6f7785", "canvas": "212830",
        "grid": "2a323c", "geometry": "e6e9ee", "hidden": "56606e",
    },
}


def cad_window(name):
    t = {role: rgb(value) for role, value in THEMES[name].items()}
    c = Canvas(640, 400, t["chrome"])
    # Title bar with an application mark and window buttons.
    c.rect(0, 0, 640, 26, t["title"])
    c.rect(8, 5, 16, 16, t["accent"])
    c.rect(270, 10, 100, 6, t["label"])
    for x in (570, 593, 616):
        c.frame(x, 8, 12, 10, t["glyph"])
    # Toolbar: groups of tool buttons, each with a tiny glyph, and a caption bar.
    c.rect(0, 26, 640, 1, t["border"])
    x = 10
    for group in range(5):
        for tool in range(4):
            c.rect(x, 34, 24, 24, t["button"])
            glyph = (group + tool) % 4
            if glyph == 0:
                c.shape(segment(x + 5, 53, x + 19, 39, 1.6), t["glyph"], (x, 34, x + 24, 58))
            elif glyph == 1:
                c.shape(ring(x + 12, 46, 7, 1.6), t["glyph"], (x, 34, x + 24, 58))
            elif glyph == 2:
                c.frame(x + 5, 40, 14, 12, t["glyph"])
            else:
                c.shape(segment(x + 4, 50, x + 12, 42, 1.6), t["glyph"], (x, 34, x + 24, 58))
                c.shape(segment(x + 12, 42, x + 20, 50, 1.6), t["glyph"], (x, 34, x + 24, 58))
            x += 28
        c.rect(x - 92, 64, 60, 4, t["label"])
        c.rect(x + 2, 34, 1, 36, t["border"])
        x += 10
    c.rect(0, 76, 640, 1, t["border"])
    # Document tab.
    c.rect(6, 80, 110, 18, t["canvas"])
    c.rect(6, 80, 110, 2, t["accent"])
    c.rect(16, 87, 60, 4, t["label"])
    # Drawing area with a faint grid and some geometry.
    top, bottom = 98, 374
    c.rect(0, top, 640, bottom - top, t["canvas"])
    for gx in range(20, 640, 40):
        c.rect(gx, top, 1, bottom - top, t["grid"])
    for gy in range(top + 20, bottom, 40):
        c.rect(0, gy, 640, 1, t["grid"])
    area = (0, top, 640, bottom)
    c.frame(140, 150, 300, 170, t["geometry"])
    c.rect(290, 135, 1, 200, t["hidden"])
    c.shape(ring(290, 235, 55, 1.4), t["geometry"], area)
    c.shape(ring(290, 235, 25, 1.4), t["geometry"], area)
    c.shape(segment(440, 150, 560, 210, 1.4), t["geometry"], area)
    c.shape(segment(440, 320, 560, 260, 1.4), t["geometry"], area)
    c.shape(segment(560, 210, 560, 260, 1.4), t["geometry"], area)
    c.shape(segment(200, 190, 380, 280, 1.4), t["accent"], area)
    # Coordinate system icon: red X and green Y axes.
    c.rect(24, 350, 40, 2, rgb("d84040"))
    c.rect(24, 312, 2, 40, rgb("40b050"))
    # Command line and status bar.
    c.rect(0, bottom, 640, 1, t["border"])
    c.rect(8, 380, 220, 5, t["label"])
    c.rect(0, 388, 640, 12, t["title"])
    for sx in range(400, 630, 18):
        c.rect(sx, 390, 12, 8, t["button"])
    return c


# --- Miscellaneous --------------------------------------------------------------------------


def logo():
    c = Canvas(32, 32)
    c.shape(box(0, 0, 32, 32, 7), rgb("1f4f8f"))
    c.shape(union(ring(15, 15, 8.5, 4), segment(18, 18, 25, 25, 4)), PAPER)
    return c


def user_profile():
    c = Canvas(64, 64)
    backdrop = disc(32, 32, 31)
    c.shape(backdrop, rgb("d5dbe3"))
    person = union(disc(32, 24, 11.5), intersect(disc(32, 66, 24), backdrop))
    c.shape(person, rgb("7d8896"))
    return c


def icon_preview():
    c = Canvas(24, 24)
    c.shape(box(1, 1, 23, 23, 4.5), rgb("3a7bd5"))
    c.shape(polygon([(5, 18), (11, 7), (16, 18)]), PAPER)
    c.shape(disc(16.5, 9, 3), rgb("ffd21e"))
    return c


# Index 0 is the GIF's transparent colour, then the trail from the leading dot outwards.
SPINNER_PALETTE = [CLEAR] + [rgb(v) for v in
                             ("1f4f8f", "3b6aa6", "5a86bc", "7ba2cf", "9dbde0", "bcd3ea", "d6e4f2")]


def spinner_frames():
    frames = []
    for step in range(8):
        c = Canvas(32, 32, smooth=False)
        for dot in range(8):
            a = dot * math.pi / 4 - math.pi / 2
            age = (step - dot) % 8
            c.shape(disc(16 + 11 * math.cos(a), 16 + 11 * math.sin(a), 3.2),
                    SPINNER_PALETTE[min(age + 1, len(SPINNER_PALETTE) - 1)])
        frames.append(c)
    return frames


# --- File writers ------------------------------------------------------------------------------


def to_image(canvas):
    image = Image.new("RGBA", (canvas.width, canvas.height))
    image.putdata(canvas.pixels)
    return image


def write_png(canvas, path):
    to_image(canvas).save(path, "PNG", compress_level=9)


def write_bmp(canvas, path):
    # 24 bits, bottom-up rows; 72 dpi.
    to_image(canvas).convert("RGB").save(path, "BMP", dpi=(72, 72))


def write_gif(frames, palette, path, delay_cs):
    """Index 0 is transparent; each frame is cleared before the next (disposal 2)."""
    flat_palette = [channel for colour in palette for channel in colour[:3]]
    index_of = {colour: i for i, colour in enumerate(palette)}
    images = []
    for frame in frames:
        indexed = Image.new("P", (frame.width, frame.height))
        indexed.putpalette(flat_palette)
        indexed.putdata([index_of[px] for px in frame.pixels])
        images.append(indexed)
    images[0].save(path, "GIF", save_all=True, append_images=images[1:], duration=delay_cs * 10,
                   loop=0, disposal=2, transparency=0, optimize=False)


# --- What to write ------------------------------------------------------------------------------

# Each of these also as an "@2x" file, drawn at twice the size, which Qt takes in place
# of the normal one on a screen of device pixel ratio above 1.
SCALES = (1, 2)

SCALED_PNG_IMAGES = {
    "GeneralPage.png": general_icon,
    "CursorPage.png": cursor_icon,
    "UnitsPage.png": units_icon,
    "LookPage.png": look_icon,
    "ApplicationPage.png": application_icon,
    "DocumentsPage.png": documents_icon,
    "list-add.png": list_button(list_add),
    "list-remove.png": list_button(list_remove),
    "list-action.png": list_button(list_action),
}

PNG_IMAGES = {
    "info_icon.png": info_icon,
    "LightTheme.png": lambda: cad_window("light"),
    "DarkTheme.png": lambda: cad_window("dark"),
    "Qorvane.png": logo,
    "UserProfile.png": user_profile,
    "IconPreview.png": icon_preview,
}


def at_scale(name, scale):
    """Qt's name for an image's variant at a device pixel ratio: "x.png", "x@2x.png"."""
    if scale == 1:
        return name
    stem, suffix = os.path.splitext(name)
    return f"{stem}@{scale}x{suffix}"


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for scale in SCALES:
        for name, draw in SCALED_PNG_IMAGES.items():
            write_png(draw(scale), os.path.join(OUT_DIR, at_scale(name, scale)))
        write_bmp(core_strip(scale), os.path.join(OUT_DIR, at_scale("core_prefdlg.bmp", scale)))
    for name, draw in PNG_IMAGES.items():
        write_png(draw(), os.path.join(OUT_DIR, name))
    write_gif(spinner_frames(), SPINNER_PALETTE, os.path.join(OUT_DIR, "Loading.gif"), 10)


if __name__ == "__main__":
    main()
