"""The Tarvo: a small round brown creature with big eyes, pointed ears and a long tail that
ends in a black tuft. Every view is a list of parts drawn back to front; each part gets a
grey rim, so overlapping parts stay apart. Coordinates are those of the 40 x 40 sprite;
`scale` draws the same creature larger for the window pictures."""

from raster import (BLACK, WHITE, Canvas, bezier_points, capsule, ellipse, outlined, polygon,
                    stroke)

BROWN = (160, 64, 0)
OUTLINE = (160, 160, 128)
DARK_BROWN = (112, 44, 0)      # the far legs and the inside of the ears
LIGHT_BROWN = (204, 116, 44)   # belly and muzzle
SHINE = (255, 244, 214)        # the light in the eyes: not white, which is see-through
RED = (160, 0, 0)              # the tongue of a crashed Tarvo

# Where the tip of the tail lies in each heading's sprite (x, y).
TAIL_TIPS = [(0, 38), (20, 38), (38, 38), (27, 38)]


class Pen:
    """Draws parts onto a canvas at a scale and offset."""

    def __init__(self, canvas, scale=1.0, left=0.0, top=0.0):
        self.canvas, self.s, self.left, self.top = canvas, scale, left, top
        self.rim = max(1, round(scale))

    def pt(self, x, y):
        return (self.left + x * self.s, self.top + y * self.s)

    def unpt(self, x, y):
        """The sprite coordinates of a canvas pixel."""
        return ((x - self.left) / self.s, (y - self.top) / self.s)

    def ellipse(self, cx, cy, rx, ry):
        x, y = self.pt(cx, cy)
        return ellipse(x, y, rx * self.s, ry * self.s)

    def capsule(self, ax, ay, bx, by, r):
        return capsule(*self.pt(ax, ay), *self.pt(bx, by), r * self.s)

    def polygon(self, points):
        return polygon([self.pt(x, y) for x, y in points])

    def curve(self, points, r0, r1):
        return stroke(bezier_points([self.pt(x, y) for x, y in points]), r0 * self.s, r1 * self.s)

    def part(self, mask, fill=BROWN):
        outlined(self.canvas, mask, fill, OUTLINE, self.rim)

    def detail(self, mask, colour=BLACK):
        self.canvas.paint(mask, colour)

    def dot(self, x, y, colour=BLACK):
        """One sprite pixel: a single pixel at scale 1, a small square when larger."""
        px, py = self.pt(x, y)
        n = max(1, round(self.s))
        for dy in range(n):
            for dx in range(n):
                self.canvas.put(int(px) + dx, int(py) + dy, colour)


def eye(pen, cx, cy, rx=1.6, ry=2.2):
    """A big black eye with a light spot in its upper left."""
    mask = pen.ellipse(cx, cy, rx, ry)
    pen.detail(mask)
    top = min(y for _, y in mask)
    # One pixel below the top; an eye too small for that (on a tiny icon) has it on the top.
    row = top + max(1, round(pen.s))
    spot = min((x, y) for x, y in mask if y == row or y == top and all(r != row for _, r in mask))
    pen.dot(*pen.unpt(*spot), SHINE)


def tuft(pen, x, y):
    pen.detail(pen.ellipse(x, y, 1.6, 1.7))


def side_right(pen):
    """Seen from the side, facing right; the tail runs back and down to the sprite's (0, 38)."""
    for x in (20, 31):  # far legs, in shadow
        pen.part(pen.capsule(x, 29, x, 35.5, 1.7), DARK_BROWN)
    for x in (16, 27):  # near legs with black toes
        pen.part(pen.capsule(x, 29, x, 35, 1.9))
        pen.part(pen.ellipse(x + 1.3, 36, 2.8, 1.4))
        pen.dot(x + 3, 36)
    pen.part(pen.curve([(15, 27), (5, 21), (1, 29), (1.2, 36.4)], 1.5, 0.9))
    pen.part(pen.ellipse(23, 26.3, 10.5, 6))
    pen.detail(pen.ellipse(25, 29.6, 6.5, 2.2), LIGHT_BROWN)
    pen.part(pen.polygon([(27, 9), (31, 2.5), (32.5, 10)]), DARK_BROWN)  # far ear
    pen.part(pen.polygon([(21.5, 10), (24, 1.5), (28.5, 9)]))
    pen.detail(pen.polygon([(23.4, 8.5), (24.3, 4.5), (26.5, 8.5)]), DARK_BROWN)
    pen.part(pen.ellipse(28.5, 15.5, 7.8, 7.3))
    pen.part(pen.ellipse(33.8, 18.2, 3.6, 2.9), LIGHT_BROWN)
    eye(pen, 30.6, 13.2)
    pen.detail(pen.ellipse(37, 16.6, 1.0, 1.0))
    for x, y in ((33, 20), (34, 20), (35, 20), (36, 19)):
        pen.dot(x, y)
    tuft(pen, 1.4, 36.6)


def from_behind(pen):
    """Seen from behind: the back of the head, both ears, and the tail hanging down the middle."""
    for x in (13, 27):
        pen.part(pen.capsule(x, 29, x, 35, 2.0))
        pen.part(pen.ellipse(x, 36, 2.9, 1.4))
    pen.part(pen.ellipse(20, 26, 9.5, 7.5))
    for side in (-1, 1):
        x = 20 + side * 5.5
        pen.part(pen.polygon([(x - 3, 9), (x + side * 2, 1), (x + 3, 9)]))
    pen.part(pen.ellipse(20, 13.5, 8.5, 7.5))
    pen.part(pen.curve([(20, 27), (26, 30), (15, 32), (20.3, 36.2)], 1.6, 1.0))
    tuft(pen, 20.5, 36.6)


def facing_viewer(pen):
    """Facing the viewer; the tail curls out from behind to the sprite's (27, 38)."""
    for x in (12, 22):
        pen.part(pen.capsule(x, 31, x, 35, 2.0))
        pen.part(pen.ellipse(x, 36, 3.0, 1.4))
        pen.dot(x - 1, 36)
        pen.dot(x + 1, 36)
    pen.part(pen.curve([(24, 26), (36, 24), (35, 33), (27.3, 36.3)], 1.5, 0.9))
    pen.part(pen.ellipse(17, 27, 9.5, 7))
    pen.detail(pen.ellipse(17, 29, 5.5, 4), LIGHT_BROWN)
    for side in (-1, 1):
        x = 17 + side * 6
        pen.part(pen.polygon([(x - 3, 9), (x + side * 2.5, 1), (x + 3, 9)]))
        pen.detail(pen.polygon([(x - 1.3, 8), (x + side * 2, 3.5), (x + 1.6, 8)]), DARK_BROWN)
    pen.part(pen.ellipse(17, 14.5, 9, 7.8))
    pen.detail(pen.ellipse(17, 18.5, 3.8, 2.8), LIGHT_BROWN)
    eye(pen, 13.6, 13.2)
    eye(pen, 20.4, 13.2)
    pen.detail(pen.ellipse(17, 16.8, 1.3, 0.9))
    for x, y in ((15, 19), (16, 20), (17, 20), (18, 20), (19, 19)):
        pen.dot(x, y)
    tuft(pen, 27.6, 36.6)


VIEWS = [side_right, from_behind, None, facing_viewer]


def sprite(heading):
    """The 40 x 40 picture of a heading; West is East mirrored about column 19."""
    if heading == 2:
        return sprite(0).mirrored(39)
    canvas = Canvas(40, 40, WHITE)
    VIEWS[heading](Pen(canvas))
    x, y = TAIL_TIPS[heading]
    canvas.put(x, y, BLACK)
    return canvas


def draw(canvas, heading, scale, left, top):
    """The creature of heading 0, 1 or 3, larger, onto a window picture."""
    VIEWS[heading](Pen(canvas, scale, left, top))


def crashed_on_back(pen):
    """Flat on its back, legs in the air, dizzy eyes and the tongue hanging out."""
    for x, lean in ((14, -2), (19, 0), (25, 0), (30, 2)):
        pen.part(pen.capsule(x, 28, x + lean, 22, 1.4))
        pen.part(pen.ellipse(x + lean, 21, 2.1, 1.4))
        pen.dot(x + lean, 20)
    pen.part(pen.ellipse(22, 31, 10.5, 5))
    pen.detail(pen.ellipse(22, 28.6, 7, 2), LIGHT_BROWN)
    pen.part(pen.curve([(31, 32), (37.5, 31), (38, 36), (34.5, 36.5)], 1.3, 0.9))
    tuft(pen, 34, 36.4)
    for side in (-1, 1):  # ears flopped down
        pen.part(pen.polygon([(8 + side * 4, 34), (8 + side * 6.5, 38), (8 + side * 1, 35.5)]))
    pen.part(pen.ellipse(8, 30, 6.5, 6))
    for cx in (5.5, 10.5):  # dizzy ring eyes
        pen.detail(pen.ellipse(cx, 29.5, 1.8, 1.8))
        pen.dot(cx - 0.5, 29, BROWN)
    pen.detail(pen.ellipse(8, 26, 1.2, 0.9))
    pen.detail(pen.capsule(8, 33, 9.3, 36.5, 0.9), RED)
    sparkles(pen, [(6, 17), (13, 12), (2, 11)])


def crashed_flat(pen):
    """Squashed flat on its tummy like a pancake, crossed-out eyes, tongue out, stars about."""
    pen.part(pen.curve([(8, 33), (2, 31), (1, 36), (4, 37)], 1.4, 0.9))
    tuft(pen, 4, 36.8)
    for x, dx in ((9, -4), (15, -2), (26, 2), (31, 4)):
        pen.part(pen.capsule(x, 35, x + dx, 37, 1.6))
    pen.part(pen.ellipse(20, 33.5, 13, 3.8))
    for side in (-1, 1):
        x = 29 + side * 6
        pen.part(pen.polygon([(x - 2, 28), (x + side * 4, 25), (x + 2.5, 29)]))
    pen.part(pen.ellipse(29, 30.5, 8.5, 6))
    for cx in (26, 32):  # crossed-out eyes
        pen.detail(pen.capsule(cx - 1.3, 27.7, cx + 1.3, 30.3, 0.5))
        pen.detail(pen.capsule(cx - 1.3, 30.3, cx + 1.3, 27.7, 0.5))
    pen.detail(pen.ellipse(29, 34.2, 2.6, 1.3))
    pen.detail(pen.capsule(30, 35, 31.5, 38, 1.1), RED)
    sparkles(pen, [(21, 18), (29, 13), (37, 18)])


def sparkles(pen, places):
    """Little twinkling stars circling a dizzy head."""
    for x, y in places:
        for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1), (-2, 0), (2, 0), (0, -2), (0, 2)):
            pen.dot(x + dx, y + dy)
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            pen.dot(x + dx, y + dy, OUTLINE)


CRASHES = [crashed_on_back, crashed_flat]


def crash_sprite(number):
    canvas = Canvas(40, 40, WHITE)
    CRASHES[number](Pen(canvas))
    return canvas
