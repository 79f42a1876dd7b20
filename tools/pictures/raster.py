"""A tiny pixel canvas: filled shapes as pixel masks, outlines by growing a mask, and writers
for 8-bit palette BMP and PNG files. No anti-aliasing: every picture keeps a small, exact palette."""

import math
import struct
import zlib

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
SILVER = (192, 192, 192)


class Canvas:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.rows = [[background] * width for _ in range(height)]

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def put(self, x, y, colour):
        if self.inside(x, y):
            self.rows[y][x] = colour

    def get(self, x, y):
        return self.rows[y][x]

    def paint(self, mask, colour):
        for x, y in mask:
            self.put(x, y, colour)

    def paste(self, other, left, top, transparent=None):
        """Copies another canvas; pixels of the transparent colour are skipped."""
        for y in range(other.height):
            for x in range(other.width):
                c = other.rows[y][x]
                if c != transparent:
                    self.put(left + x, top + y, c)

    def rect(self, x0, y0, x1, y1, colour):
        """Fills x0..x1-1, y0..y1-1."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.rows[y][x] = colour

    def replace(self, old, new):
        for row in self.rows:
            for x, c in enumerate(row):
                if c == old:
                    row[x] = new

    def mirrored(self, width=None):
        """Left-right mirror of the first `width` columns; the rest keep their place."""
        width = width or self.width
        out = Canvas(self.width, self.height, BLACK)
        for y, row in enumerate(self.rows):
            out.rows[y] = row[:width][::-1] + row[width:]
        return out

    def colours(self):
        return sorted({c for row in self.rows for c in row})


# ---- masks: sets of (x, y) pixels whose centres lie inside a shape ----------------------

def _scan(x0, y0, x1, y1, test):
    return {(x, y)
            for y in range(math.floor(y0) - 1, math.ceil(y1) + 2)
            for x in range(math.floor(x0) - 1, math.ceil(x1) + 2)
            if test(x + 0.5, y + 0.5)}


def ellipse(cx, cy, rx, ry):
    return _scan(cx - rx, cy - ry, cx + rx, cy + ry,
                 lambda px, py: ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1.0)


def box(x0, y0, x1, y1):
    """Pixels x0..x1-1, y0..y1-1."""
    return {(x, y) for y in range(y0, y1) for x in range(x0, x1)}


def polygon(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def test(px, py):
        inside = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return inside
    return _scan(min(xs), min(ys), max(xs), max(ys), test)


def capsule(ax, ay, bx, by, radius):
    """A thick line with round ends."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9

    def test(px, py):
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
        ex, ey = ax + t * dx - px, ay + t * dy - py
        return ex * ex + ey * ey <= radius * radius
    return _scan(min(ax, bx) - radius, min(ay, by) - radius, max(ax, bx) + radius,
                 max(ay, by) + radius, test)


def bezier_points(points, steps=24):
    """Points along a quadratic or cubic Bezier curve."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        pts = list(points)
        while len(pts) > 1:
            pts = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                   for a, b in zip(pts, pts[1:])]
        out.append(pts[0])
    return out


def stroke(points, radius, end_radius=None):
    """A thick polyline; the radius may taper towards the end."""
    end_radius = radius if end_radius is None else end_radius
    mask = set()
    n = len(points) - 1
    for i, (a, b) in enumerate(zip(points, points[1:])):
        r = radius + (end_radius - radius) * (i + 0.5) / n
        mask |= capsule(a[0], a[1], b[0], b[1], r)
    return mask


def line(x0, y0, x1, y1):
    """A one-pixel Bresenham line, both ends included."""
    mask = set()
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x1 > x0 else -1), (1 if y1 > y0 else -1)
    err = dx + dy
    while True:
        mask.add((x0, y0))
        if (x0, y0) == (x1, y1):
            return mask
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def grow(mask, radius=1, square=False):
    """The mask with every pixel within `radius` of it added (a disc, or a square)."""
    r = int(math.ceil(radius))
    offsets = [(dx, dy) for dy in range(-r, r + 1) for dx in range(-r, r + 1)
               if square or dx * dx + dy * dy <= radius * radius + 0.01]
    return {(x + dx, y + dy) for x, y in mask for dx, dy in offsets}


def outlined(canvas, mask, fill, outline, width=1, square=False):
    """Paints the shape with a rim of `width` pixels around it."""
    canvas.paint(grow(mask, width, square), outline)
    canvas.paint(mask, fill)


def shift(mask, dx, dy):
    return {(x + dx, y + dy) for x, y in mask}


# ---- BMP output --------------------------------------------------------------------------

def write_bmp(canvas, path):
    """An uncompressed 8-bit BMP with a full 256-entry palette, rows bottom-up.

    Qt writes and reads palettes of 16 or fewer entries as 4-bit pictures, so the palette is
    always padded to 256 (with black) to keep the file 8-bit."""
    colours = canvas.colours()
    if len(colours) > 256:
        raise ValueError("%s uses %d colours" % (path, len(colours)))
    index = {c: i for i, c in enumerate(colours)}
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)
    palette += b"\0\0\0\0" * (256 - len(colours))
    stride = (canvas.width + 3) & ~3
    pixels = b"".join(bytes(index[c] for c in row) + b"\0" * (stride - canvas.width)
                      for row in reversed(canvas.rows))
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 8, 0, len(pixels),
                       3780, 3780, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + palette + pixels)


# ---- PNG output --------------------------------------------------------------------------

def _chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def downsampled(canvas, factor, clear):
    """The canvas shrunk by a whole factor, each pixel the mean of a block: small icons drawn
    large and shrunk keep their shapes where drawing them small would lose them to the rims.
    Pixels become (r, g, b, alpha); the `clear` colour counts as see-through."""
    out = Canvas(canvas.width // factor, canvas.height // factor, (0, 0, 0, 0))
    n = factor * factor
    for by in range(out.height):
        for bx in range(out.width):
            total = [0, 0, 0]
            solid = 0
            for y in range(by * factor, (by + 1) * factor):
                for c in canvas.rows[y][bx * factor:(bx + 1) * factor]:
                    if c != clear:
                        solid += 1
                        total = [t + v for t, v in zip(total, c)]
            if solid:
                out.rows[by][bx] = tuple((t + solid // 2) // solid for t in total) + (
                    (255 * solid + n // 2) // n,)
    return out


def write_png(canvas, path, clear=None):
    """A palette PNG (colour type 3, 8 bits). Pixels are (r, g, b) or (r, g, b, alpha); those of
    the `clear` colour are fully see-through. Nothing in the file depends on the time or the
    machine, so the same canvas gives the same bytes."""
    def rgba(c):
        return (0, 0, 0, 0) if c == clear else c if len(c) == 4 else c + (255,)
    rows = [[rgba(c) for c in row] for row in canvas.rows]
    # See-through entries first, so the tRNS chunk stops where the opaque ones begin.
    colours = sorted({c for row in rows for c in row}, key=lambda c: (c[3] == 255, c))
    if len(colours) > 256:
        raise ValueError("%s uses %d colours" % (path, len(colours)))
    index = {c: i for i, c in enumerate(colours)}
    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 3, 0, 0, 0)
    palette = b"".join(bytes(c[:3]) for c in colours)
    alpha = bytes(c[3] for c in colours if c[3] != 255)
    # Each row starts with filter type 0 (none).
    pixels = b"".join(b"\0" + bytes(index[c] for c in row) for row in rows)
    data = (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"PLTE", palette) +
            (_chunk(b"tRNS", alpha) if alpha else b"") +
            _chunk(b"IDAT", zlib.compress(pixels, 9)) + _chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)
