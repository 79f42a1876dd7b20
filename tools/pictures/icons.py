"""The small pictures: tool-bar and menu pictures (16 x 16), the speed dialog's digits and
decorations. Their background is silver (192, 192, 192), the colour of the bottom-left pixel,
which the program treats as see-through; no other pixel uses it."""

import math

from raster import (BLACK, SILVER, WHITE, Canvas, box, capsule, ellipse, grow, line, outlined,
                    polygon)

# ---- colours -----------------------------------------------------------------------------

GREEN, DARK_GREEN, LIGHT_GREEN = (0, 176, 0), (0, 88, 0), (128, 240, 128)
RED, DARK_RED, LIGHT_RED = (224, 0, 0), (112, 0, 0), (255, 128, 128)
BLUE, DARK_BLUE, LIGHT_BLUE = (0, 80, 216), (0, 32, 112), (112, 176, 255)
YELLOW, DARK_YELLOW = (255, 216, 0), (160, 112, 0)
WOOD, DARK_WOOD = (176, 104, 40), (96, 48, 8)
SKIN, SKIN_SHADE, SKIN_LINE = (255, 216, 168), (224, 168, 112), (128, 72, 24)
STEEL, DARK_STEEL, LIGHT_STEEL = (96, 128, 176), (32, 48, 80), (176, 200, 232)
PAPER, INK = (248, 248, 248), (64, 64, 64)


def muted(colour):
    """The calm look of a picture that is not under the mouse: half way to its own grey."""
    grey = sum(colour) // 3
    out = tuple((c + grey) // 2 for c in colour)
    return (191, 191, 191) if out == SILVER else out


def icon(draw, vivid):
    canvas = Canvas(16, 16, SILVER)
    draw(canvas)
    if not vivid:
        for row in canvas.rows:
            for x, c in enumerate(row):
                if c != SILVER:
                    row[x] = muted(c)
    return canvas


# ---- pixel maps, for shapes too fine for geometry ------------------------------------------

def pixel_map(canvas, rows, legend, left=0, top=0):
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch in legend:
                canvas.put(left + x, top + y, legend[ch])


HAND = [
    "......k.........",
    ".....kSk.k......",
    "..k..kSkkSk.....",
    ".kSk.kSkkSk.....",
    ".kSk.kSkkSk.k...",
    ".kSk.kSkkSkkSk..",
    ".kSkkSSkkSkkSk..",
    ".kSSkSSkSSkkSk..",
    ".kSSSSSSSSSkSk..",
    "..kSSSSSSSSSSk.k",
    "..kSSSSSSSSSSkSk",
    "..kSSSSSSSSSSSSk",
    "...kSSSSSSSSSSk.",
    "...kSsSSSSSSSk..",
    "....kssSSSSSk...",
    ".....kkkkkkk....",
]

QUESTION = [
    ".wwww.",
    "ww..ww",
    "....ww",
    "...ww.",
    "..ww..",
    "..ww..",
    "......",
    "..ww..",
]


# ---- tool-bar pictures -------------------------------------------------------------------

def execute(c):
    tri = polygon([(3, 1.5), (14, 8), (3, 14.5)])
    outlined(c, tri, GREEN, DARK_GREEN)
    c.paint(polygon([(4, 3.5), (7, 5.5), (4, 7.5)]), LIGHT_GREEN)


def check(c):
    outlined(c, box(2, 2, 12, 15), PAPER, INK)
    for y in (4, 6, 8, 10, 12):
        c.paint(line(4, y, 9, y), LIGHT_BLUE if y % 4 else BLUE)
    tick = capsule(6, 10, 8.5, 12.5, 1.1) | capsule(8.5, 12.5, 14, 4, 1.1)
    outlined(c, tick, GREEN, DARK_GREEN)


def octagon(cx, cy, r):
    k = r * 0.41
    return polygon([(cx - k, cy - r), (cx + k, cy - r), (cx + r, cy - k), (cx + r, cy + k),
                    (cx + k, cy + r), (cx - k, cy + r), (cx - r, cy + k), (cx - r, cy - k)])


def stop(c):
    outlined(c, octagon(8, 8, 6.6), RED, DARK_RED)
    c.paint(box(4, 7, 12, 9), WHITE)
    c.put(4, 3, LIGHT_RED)
    c.put(5, 3, LIGHT_RED)


def door(c):
    outlined(c, box(2, 1, 10, 15), (64, 40, 16), BLACK)  # the dark doorway
    c.paint(polygon([(2, 1), (7, 3), (7, 16), (2, 15)]), WOOD)
    c.paint(line(2, 1, 7, 3) | line(7, 3, 7, 15), DARK_WOOD)
    c.put(6, 9, YELLOW)
    arrow = box(8, 7, 12, 10) | polygon([(11.5, 4), (15.5, 8.5), (11.5, 13)])
    outlined(c, arrow, GREEN, DARK_GREEN)


def hand(c):
    pixel_map(c, HAND, {"k": SKIN_LINE, "S": SKIN, "s": SKIN_SHADE})


def cog(c, cx=8, cy=8, teeth=8):
    ring = set()
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        ring |= capsule(cx + 4 * math.cos(a), cy + 4 * math.sin(a), cx + 6.3 * math.cos(a),
                        cy + 6.3 * math.sin(a), 1.2)
    wheel = ring | ellipse(cx, cy, 5, 5)
    outlined(c, wheel, STEEL, DARK_STEEL)
    c.paint(ellipse(cx - 1, cy - 1, 2.4, 2.4) - ellipse(cx, cy, 2, 2), LIGHT_STEEL)
    outlined(c, ellipse(cx, cy, 1.6, 1.6), SILVER, DARK_STEEL)
    c.paint(ellipse(cx, cy, 1.6, 1.6), (150, 150, 150))


def pause(c):
    for left in (3, 10):
        outlined(c, box(left, 2, left + 3, 14), YELLOW, DARK_YELLOW)
        c.paint(line(left, 2, left, 5), PAPER)


def single_step(c):
    """The run's triangle, made narrow, stopped by a bar: one command and no more."""
    outlined(c, polygon([(2, 2.5), (9, 8), (2, 13.5)]), GREEN, DARK_GREEN)
    c.paint(polygon([(3, 4.5), (5.5, 6.2), (3, 8)]), LIGHT_GREEN)
    outlined(c, box(12, 2, 14, 14), BLUE, DARK_BLUE)


TOOL_BAR = [execute, check, stop, door, hand, cog, pause, single_step]


# ---- menu pictures -------------------------------------------------------------------------

def new_file(c):
    page = polygon([(3, 1), (10, 1), (13, 4), (13, 15), (3, 15)])
    outlined(c, page, PAPER, INK)
    c.paint(polygon([(10, 1), (10, 4), (13, 4)]) | line(10, 1, 10, 4) | line(10, 4, 13, 4), INK)
    for x, y in ((6, 6), (5, 7), (6, 7), (7, 7), (6, 8)):
        c.put(x, y, DARK_YELLOW if (x, y) != (6, 7) else YELLOW)


def open_folder(c):
    outlined(c, polygon([(1, 3), (6, 3), (7, 5), (13, 5), (13, 14), (1, 14)]), DARK_YELLOW, BLACK)
    outlined(c, polygon([(3, 8), (15, 8), (13, 14), (1, 14)]), YELLOW, BLACK)


def save_disk(c):
    outlined(c, polygon([(1, 1), (13, 1), (15, 3), (15, 15), (1, 15)]), BLUE, DARK_BLUE)
    c.paint(box(4, 1, 12, 7), PAPER)
    c.paint(line(4, 3, 10, 3) | line(4, 5, 10, 5), LIGHT_BLUE)
    c.paint(box(4, 10, 12, 15), (80, 80, 96))
    c.paint(box(9, 11, 11, 14), (176, 176, 200))


def help_mark(c):
    outlined(c, ellipse(8, 8, 7, 7), BLUE, DARK_BLUE)
    c.paint(ellipse(6, 5, 2.5, 1.8) - ellipse(8, 8, 5.4, 5.4), LIGHT_BLUE)
    pixel_map(c, QUESTION, {"w": WHITE}, 5, 4)


MENU = [new_file, open_folder, save_disk, door, help_mark]


# ---- the speed dialog ----------------------------------------------------------------------

LIT, UNLIT = (255, 255, 0), (56, 48, 0)

# Seven segments a..g: (horizontal?, centre x, centre y) in a 14 x 25 digit.
SEGMENTS = {"a": (True, 7, 2.5), "b": (False, 11.5, 7.5), "c": (False, 11.5, 17.5),
            "d": (True, 7, 22.5), "e": (False, 2.5, 17.5), "f": (False, 2.5, 7.5),
            "g": (True, 7, 12.5)}
DIGIT_SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg",
                  "abcdfg"]


def segment(horizontal, cx, cy):
    w = 1.45
    half = 3.0 if horizontal else 2.7  # short enough to leave a dark gap at every joint
    if horizontal:
        pts = [(cx - half - w, cy), (cx - half, cy - w), (cx + half, cy - w), (cx + half + w, cy),
               (cx + half, cy + w), (cx - half, cy + w)]
    else:
        pts = [(cx, cy - half - w), (cx + w, cy - half), (cx + w, cy + half), (cx, cy + half + w),
               (cx - w, cy + half), (cx - w, cy - half)]
    return polygon(pts)


def digit(d):
    canvas = Canvas(14, 25, BLACK)
    for name, (horizontal, cx, cy) in SEGMENTS.items():
        canvas.paint(segment(horizontal, cx, cy), LIT if name in DIGIT_SEGMENTS[d] else UNLIT)
    return canvas


def speed_end():
    """Two chevrons pointing left, to the slow end; the right end is its mirror image."""
    canvas = Canvas(16, 16, SILVER)
    for x in (2, 8):
        chevron = capsule(x + 5, 3, x + 1, 8, 1.3) | capsule(x + 1, 8, x + 5, 13, 1.3)
        canvas.paint(grow(chevron, 1) - chevron, DARK_BLUE)
        canvas.paint(chevron, BLUE if x == 2 else LIGHT_BLUE)
    return canvas


RAMP_COLOURS = [(0, 160, 0), (64, 184, 0), (128, 200, 0), (192, 208, 0), (240, 200, 0),
                (248, 152, 0), (240, 96, 0), (224, 32, 0)]


def speed_ramp(width=150, height=10):
    """A wedge rising from left to right, green at the slow end and red at the fast one.
    The first column stays silver, so the bottom-left pixel keeps the see-through colour."""
    canvas = Canvas(width, height, SILVER)
    for x in range(1, width):
        top = round((height - 1) * (1 - x / (width - 1)))
        colour = RAMP_COLOURS[x * len(RAMP_COLOURS) // width]
        for y in range(top, height):
            canvas.put(x, y, colour)
        canvas.put(x, top, DARK_STEEL)
        canvas.put(x, height - 1, DARK_STEEL)
    for y in range(height):
        canvas.put(width - 1, y, DARK_STEEL)
    return canvas
