#!/usr/bin/env python3
"""Draws the icons of the installed program as PNG files in the folder layout of the icon
theme: NxN/apps/tarvo.png, NxN/mimetypes/text-x-tarvo-program.png and
NxN/mimetypes/application-x-tarvo-task.png.

Usage: python3 tools/make_icons.py [--out packaging/icons]

Standard library only; the same run always writes the same bytes."""

import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures"))

import desktop_icons  # noqa: E402
from raster import write_png  # noqa: E402

SIZES = [16, 24, 32, 48, 64, 128, 256]
ICONS = [("apps", "tarvo", desktop_icons.app_icon),
         ("mimetypes", "text-x-tarvo-program", desktop_icons.program_icon),
         ("mimetypes", "application-x-tarvo-task", desktop_icons.task_icon)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "packaging", "icons"))
    args = parser.parse_args()
    for size in SIZES:
        for context, name, draw in ICONS:
            canvas = desktop_icons.icon(draw, size)
            if (canvas.width, canvas.height) != (size, size):
                raise SystemExit("%s at %d is %dx%d" % (name, size, canvas.width, canvas.height))
            folder = os.path.join(args.out, "%dx%d" % (size, size), context)
            os.makedirs(folder, exist_ok=True)
            write_png(canvas, os.path.join(folder, name + ".png"))
            print("%dx%d/%s/%s.png: %d colours" % (size, size, context, name,
                                                  len(canvas.colours())))


if __name__ == "__main__":
    main()
