"""The pictures the desktop shows for Tarvo outside its own windows: the application's icon
(the Tarvo of the logo on a tile of the field, with the trail it has walked) and the icon of
a program file (a sheet with the lines of a program and the Tarvo at its foot). Both are
drawn about 256 pixels wide and shrunk to each size by averaging, so that the small sizes
keep the shapes and colours of the large ones."""

from raster import BLACK, SILVER, Canvas, box, capsule, downsampled, grow, polygon
import tarvo

# Never drawn by anything else: the pixels left in it are see-through in the PNG files.
CLEAR = (255, 0, 255)
YELLOW = (255, 255, 0)
TILE_RIM = (96, 96, 88)
PAPER, PAPER_RIM, FOLD = (250, 250, 246), (120, 120, 112), (216, 216, 208)
CODE, KEYWORD = (72, 72, 72), (160, 64, 0)


def rounded_box(x0, y0, x1, y1, radius):
    """Pixels x0..x1-1, y0..y1-1 with the corners rounded off."""
    mask = box(x0, y0, x1, y1)
    r = radius
    for cx, cy in ((x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)):
        for x, y in list(mask):
            corner_x = x + 0.5 < x0 + r and cx == x0 + r or x + 0.5 > x1 - r and cx == x1 - r
            corner_y = y + 0.5 < y0 + r and cy == y0 + r or y + 0.5 > y1 - r and cy == y1 - r
            if corner_x and corner_y and (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 > r * r:
                mask.discard((x, y))
    return mask


def walker(canvas, trail_from, left, ground, width):
    """The Tarvo facing right, `width` pixels wide, its tail tip on the line `ground`, with
    the trail of its last steps behind it from `trail_from`."""
    scale = width / 40
    canvas.paint(capsule(trail_from, ground, left, ground, scale * 0.6), BLACK)
    tarvo.draw(canvas, 0, scale, left, ground - 38 * scale)


def app_icon(size):
    canvas = Canvas(size, size, CLEAR)
    margin = max(1, round(size / 32))
    rim = max(1, round(size / 32))
    tile = rounded_box(margin, margin, size - margin, size - margin, size * 0.18)
    canvas.paint(tile, TILE_RIM)
    inner = {(x, y) for x, y in tile
             if all((x + dx, y + dy) in tile for dx in range(-rim, rim + 1)
                    for dy in range(-rim, rim + 1))}
    canvas.paint(inner, SILVER)
    # Grid points of the field, a line of them every quarter of the tile.
    step = size / 4
    for i in range(1, 4):
        for j in range(1, 4):
            x, y = round(i * step), round(j * step)
            if (x, y) in inner:
                canvas.paint(box(x, y, x + max(1, size // 64), y + max(1, size // 64)), YELLOW)
    ground = round(size * 0.80)
    for x in range(0, size, 2):
        if (x, ground) in inner:
            canvas.put(x, ground, YELLOW)
    walker(canvas, size * 0.08, size * 0.16, ground, size * 0.74)
    return canvas


def program_icon(size):
    canvas = Canvas(size, size, CLEAR)
    left, right = round(size * 0.16), round(size * 0.84)
    top, bottom = round(size * 0.04), round(size * 0.96)
    fold = round(size * 0.22)
    sheet = polygon([(left, top), (right - fold, top), (right, top + fold), (right, bottom),
                     (left, bottom)])
    canvas.paint(grow(sheet, max(1, round(size / 48)), square=True), PAPER_RIM)
    canvas.paint(sheet, PAPER)
    corner = polygon([(right - fold, top), (right - fold, top + fold), (right, top + fold)])
    canvas.paint(grow(corner, max(1, round(size / 64)), square=True), PAPER_RIM)
    canvas.paint(corner, FOLD)
    # A program: "[", two indented lines whose first word is a keyword, "]".
    pitch = max(3, round(size / 8))
    bar = max(1, round(size / 24))
    x0 = left + max(2, round(size / 10))
    rows = [(0, 0.10, CODE), (1, 0.30, KEYWORD), (1, 0.18, KEYWORD), (0, 0.10, CODE)]
    y = top + max(2, round(size / 8))
    for indent, length, colour in rows:
        x = x0 + indent * max(2, round(size / 10))
        canvas.rect(x, y, x + max(bar, round(size * length)), y + bar, colour)
        y += pitch
    walker(canvas, left + size * 0.1, size * 0.44, round(size * 0.88), size * 0.40)
    return canvas


def task_icon(size):
    """A sheet with the drawing a task asks for: a square outline, the part still to draw dashed."""
    canvas = Canvas(size, size, CLEAR)
    left, right = round(size * 0.16), round(size * 0.84)
    top, bottom = round(size * 0.04), round(size * 0.96)
    sheet = polygon([(left, top), (right, top), (right, bottom), (left, bottom)])
    canvas.paint(grow(sheet, max(1, round(size / 48)), square=True), PAPER_RIM)
    canvas.paint(sheet, PAPER)
    bar = max(1, round(size / 20))
    x0, x1 = left + round(size * 0.12), right - round(size * 0.12)
    y0, y1 = top + round(size * 0.10), top + round(size * 0.46)
    canvas.rect(x0, y0, x1, y0 + bar, CODE)           # top, drawn
    canvas.rect(x0, y0, x0 + bar, y1, CODE)           # left, drawn
    dash = max(2, round(size / 12))
    for y in range(y0, y1, 2 * dash):                 # right, still to draw
        canvas.rect(x1 - bar, y, x1, min(y + dash, y1), KEYWORD)
    for x in range(x0, x1, 2 * dash):                 # bottom, still to draw
        canvas.rect(x, y1 - bar, min(x + dash, x1), y1, KEYWORD)
    walker(canvas, left + size * 0.1, size * 0.50, round(size * 0.88), size * 0.40)
    return canvas


def icon(draw, size):
    """The picture `draw` makes, at `size` pixels square."""
    factor = max(1, 256 // size)
    return downsampled(draw(size * factor), factor, CLEAR)
