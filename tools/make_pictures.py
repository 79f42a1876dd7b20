#!/usr/bin/env python3
"""Draws every picture of Tarvo and writes them as 8-bit palette BMP files.

Usage: python3 tools/make_pictures.py [--out resources/pictures]

Standard library only. The drawing code is in tools/pictures/; the same run always writes the
same bytes. Before writing, each picture is checked against what the program relies on: its
size, its see-through bottom-left pixel and, for the walker, the tip of the tail."""

import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures"))

import icons  # noqa: E402
import scenes  # noqa: E402
import tarvo  # noqa: E402
from raster import BLACK, SILVER, WHITE, write_bmp  # noqa: E402


def pictures():
    """(file name, canvas, see-through colour or None) for every picture."""
    out = []
    for heading in range(4):
        out.append(("IMG%d" % heading, tarvo.sprite(heading), WHITE))
    for number in range(2):
        out.append(("TRUP%d" % number, tarvo.crash_sprite(number), WHITE))
    for d in range(10):
        out.append(("Numbers%d" % d, icons.digit(d), None))
    for i, draw in enumerate(icons.TOOL_BAR):
        out.append(("NormalButtons%d" % i, icons.icon(draw, vivid=False), SILVER))
        out.append(("EnabledButtons%d" % i, icons.icon(draw, vivid=True), SILVER))
    for i, draw in enumerate(icons.MENU):
        out.append(("MenuImage%d" % i, icons.icon(draw, vivid=True), SILVER))
    end = icons.speed_end()
    out += [("SpeedLeft", end, SILVER), ("SpeedRight", end.mirrored(), SILVER),
            ("SpeedRamp", icons.speed_ramp(), SILVER),
            ("Logo", scenes.logo(375, 105), SILVER), ("LogoSmall", scenes.logo(284, 80), SILVER),
            ("Author", scenes.author(), None),
            ("HelpStep", scenes.help_move(line_drawn=True), None),
            ("HelpJump", scenes.help_move(line_drawn=False), None),
            ("HelpRotate", scenes.help_rotate(), None)]
    return out


SIZES = {"IMG": (40, 40), "TRUP": (40, 40), "Numbers": (14, 25), "NormalButtons": (16, 16),
         "EnabledButtons": (16, 16), "MenuImage": (16, 16), "SpeedLeft": (16, 16),
         "SpeedRight": (16, 16), "SpeedRamp": (150, 10), "Logo": (375, 105),
         "LogoSmall": (284, 80), "Author": (150, 179), "HelpStep": (172, 81),
         "HelpJump": (172, 81), "HelpRotate": (172, 81)}


def check(name, canvas, see_through):
    stem = name.rstrip("0123456789")
    if (canvas.width, canvas.height) != SIZES[stem]:
        raise SystemExit("%s is %dx%d" % (name, canvas.width, canvas.height))
    if see_through and canvas.get(0, canvas.height - 1) != see_through:
        raise SystemExit("%s: the bottom-left pixel is not the see-through colour" % name)
    if stem == "IMG":
        x, y = tarvo.TAIL_TIPS[int(name[3:])]
        if canvas.get(x, y) != BLACK:
            raise SystemExit("%s: the tail tip (%d, %d) is not black" % (name, x, y))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "resources", "pictures"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, canvas, see_through in pictures():
        check(name, canvas, see_through)
        write_bmp(canvas, os.path.join(args.out, name + ".bmp"))
        print("%s.bmp: %dx%d, %d colours" % (name, canvas.width, canvas.height,
                                             len(canvas.colours())))


if __name__ == "__main__":
    main()
