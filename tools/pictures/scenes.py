"""The window pictures: the logo in two sizes, the author's picture (the mascot at its desk)
and the three pictures that explain step, jump and rotate on a piece of the field."""

import math

from raster import (BLACK, SILVER, WHITE, Canvas, box, capsule, ellipse, grow, line, outlined,
                    polygon)
import tarvo

YELLOW = (255, 255, 0)
SHADOW = (128, 128, 128)
LETTER_DARK = (64, 24, 0)
LETTER_BANDS = [(232, 160, 80), (216, 136, 56), (196, 104, 28), (176, 80, 8), (160, 64, 0)]
ARROW, ARROW_DARK = (0, 128, 128), (0, 64, 64)  # the teal of the window titles

# Glyphs of a 5 x 7 grid, for the word of the logo and the badge.
GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
}


def word_mask(text, left, top, cell):
    """Round, chunky letters: the cells of a glyph joined by thick strokes. Diagonal cells are
    joined only where no straight path joins them, so corners stay round, not blobby."""
    mask = set()
    radius = cell * 0.62
    for i, ch in enumerate(text):
        x0 = left + i * 6 * cell
        cells = {(col, row) for row, bits in enumerate(GLYPHS[ch])
                 for col, bit in enumerate(bits) if bit == "#"}
        for col, row in cells:
            ax, ay = x0 + (col + 0.5) * cell, top + (row + 0.5) * cell
            mask |= ellipse(ax, ay, radius, radius)
            for dc, dr in ((1, 0), (0, 1), (1, 1), (-1, 1)):
                other = (col + dc, row + dr)
                diagonal = dc and dr
                if other not in cells or diagonal and ((col + dc, row) in cells or
                                                       (col, row + dr) in cells):
                    continue
                mask |= capsule(ax, ay, ax + dc * cell, ay + dr * cell, radius)
    return mask


def paint_word(canvas, text, left, top, cell):
    mask = word_mask(text, left, top, cell)
    rim = max(1, round(cell / 5))
    depth = max(2, round(cell / 3.5))
    canvas.paint({(x + depth, y + depth) for x, y in grow(mask, rim)}, SHADOW)
    canvas.paint(grow(mask, rim), LETTER_DARK)
    height = 7 * cell
    for x, y in mask:
        band = min(len(LETTER_BANDS) - 1, int((y - top) / height * len(LETTER_BANDS)))
        canvas.put(x, y, LETTER_BANDS[band])
    # A light edge along the top of every stroke.
    canvas.paint({(x, y) for x, y in mask if (x, y - 1) not in mask}, (255, 216, 160))


def logo(width, height):
    """The word Tarvo with the Tarvo beside it, standing on a line of the field."""
    k = width / 375
    canvas = Canvas(width, height, SILVER)
    ground = round(92 * k)
    for x in range(width):  # a dotted line of the field, and the trail the Tarvo has walked
        if x % 2 == 0:
            canvas.put(x, ground, YELLOW)
    tarvo.draw(canvas, 0, 2.1 * k, 4 * k, ground - 38 * 2.1 * k)
    canvas.paint(line(0, ground, round(4 * k), ground), BLACK)
    paint_word(canvas, "Tarvo", round(92 * k), round(10 * k), 9.4 * k)
    return canvas


def author():
    """The mascot at its desk, writing a program on a small computer."""
    canvas = Canvas(150, 179, (208, 224, 240))
    canvas.rect(0, 0, 150, 6, (176, 200, 224))
    # A window with the sun in it, behind the desk.
    outlined(canvas, box(12, 14, 58, 60), (160, 208, 255), (96, 96, 128), 2)
    canvas.paint(line(35, 14, 35, 59) | line(12, 37, 57, 37), (96, 96, 128))
    canvas.paint(ellipse(24, 26, 5, 5), (255, 224, 64))
    tarvo.draw(canvas, 3, 2.6, 0, 40)
    # The desk, and the shade under it.
    canvas.rect(0, 136, 150, 179, (184, 200, 220))
    outlined(canvas, box(0, 128, 150, 136), (200, 128, 56), (96, 48, 8))
    outlined(canvas, box(6, 136, 18, 179), (176, 104, 40), (96, 48, 8))
    outlined(canvas, box(132, 136, 144, 179), (176, 104, 40), (96, 48, 8))
    # The computer: its screen shows a piece of the field with a trail.
    outlined(canvas, box(84, 78, 144, 122), (224, 220, 200), (80, 80, 72), 2)
    canvas.rect(89, 83, 139, 113, SILVER)
    for x in range(90, 139, 9):
        for y in range(84, 113, 2):
            canvas.put(x, y, YELLOW)
    for y in range(84, 113, 9):
        for x in range(89, 139, 2):
            canvas.put(x, y, YELLOW)
    canvas.paint(line(90, 111, 90, 93) | line(90, 93, 117, 93) | line(117, 93, 117, 102),
                 BLACK)
    canvas.paint(ellipse(117.5, 102.5, 2, 2), (160, 64, 0))
    outlined(canvas, box(108, 122, 120, 128), (224, 220, 200), (80, 80, 72))
    # Keyboard, with a paw on it.
    outlined(canvas, polygon([(48, 124), (96, 124), (100, 128), (44, 128)]), (240, 236, 216),
             (80, 80, 72))
    tarvo.Pen(canvas, 2.6, 0, 40).part(ellipse(60, 124, 6, 4))
    return canvas


# ---- the help pictures: two small pieces of the field side by side ------------------------

HELP_SIZE = (172, 81)
GRID_X = [9, 27, 45, 63]
GRID_Y = [12, 30, 48, 66]
RIGHT_SCENE = 100


def help_scene(canvas, left):
    canvas.rect(left, 0, left + 72, 81, SILVER)
    for x in GRID_X:
        for y in range(0, 81, 2):
            canvas.put(left + x, y, YELLOW)
    for y in GRID_Y:
        for x in range(left, left + 72, 2):
            canvas.put(x, y, YELLOW)


def place(canvas, heading, point):
    tip_x, tip_y = tarvo.TAIL_TIPS[heading]
    canvas.paste(tarvo.sprite(heading), point[0] - tip_x, point[1] - tip_y, WHITE)


def arrow(canvas):
    shape = box(76, 36, 86, 45) | polygon([(85, 29), (96, 40.5), (85, 52)])
    outlined(canvas, shape, ARROW, ARROW_DARK)


def turn_arrow(canvas):
    """A quarter circle turning clockwise, with its head."""
    points = [(86 + 10 * math.cos(a), 46 + 10 * math.sin(a))
              for a in [math.radians(d) for d in range(200, 341, 10)]]
    bend = set()
    for a, b in zip(points, points[1:]):
        bend |= capsule(a[0], a[1], b[0], b[1], 2.2)
    head = polygon([(91, 37), (100, 45), (100, 33)])
    outlined(canvas, bend | head, ARROW, ARROW_DARK)


def help_move(line_drawn):
    canvas = Canvas(*HELP_SIZE, (212, 208, 200))
    start = (GRID_X[0], GRID_Y[3])
    help_scene(canvas, 0)
    help_scene(canvas, RIGHT_SCENE)
    place(canvas, 0, start)
    end = (RIGHT_SCENE + GRID_X[1], GRID_Y[3])
    if line_drawn:
        canvas.paint(line(RIGHT_SCENE + GRID_X[0], GRID_Y[3], end[0], end[1]), BLACK)
    place(canvas, 0, end)
    arrow(canvas)
    return canvas


def help_rotate():
    canvas = Canvas(*HELP_SIZE, (212, 208, 200))
    help_scene(canvas, 0)
    help_scene(canvas, RIGHT_SCENE)
    place(canvas, 0, (GRID_X[1], GRID_Y[3]))
    place(canvas, 3, (RIGHT_SCENE + GRID_X[1], GRID_Y[3]))
    turn_arrow(canvas)
    return canvas
