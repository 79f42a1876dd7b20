#!/usr/bin/python3
"""Reads the running tarvo's accessibility tree over AT-SPI, as a screen reader does.

    accessibility_tree.py names LANGUAGE_FILE KEY...
        Every control that is shown and takes the keyboard's focus has a non-empty name, and
        the text of each KEY of the language file (without its access-key marker) is the name
        of one of them. Prints the controls without a name, or the texts no control has.
    accessibility_tree.py field LANGUAGE_FILE
        Prints the accessible description of the control named by FieldName.
    accessibility_tree.py shown LANGUAGE_FILE KEY
        Whether the text of KEY is the name of a shown part of the program (a message box's
        text is the name of its label).
    accessibility_tree.py place LANGUAGE_FILE KEY
        Prints the middle of the control named by the text of KEY, on the screen.
    accessibility_tree.py item LANGUAGE_FILE KEY
        Prints the middle of the shown menu item named by the text of KEY, on the screen.
    accessibility_tree.py dump LANGUAGE_FILE
        Prints every shown part, for a failure's report.
Exits 1 when a check fails, 2 when the program is not in the tree.
"""
import sys
import time

import pyatspi

CODE_PAGES = {"ISO-8859-15": "iso8859_15", "ISO-8859-16": "iso8859_16", "ISO-8859-1": "latin_1"}


def language(path):
    """The language file's texts by their keys in lower case (keys ignore letter case)."""
    raw = open(path, "rb").read()
    page = "latin_1"
    for line in raw.split(b"\n"):
        if line.lower().startswith(b"codepage="):
            page = CODE_PAGES.get(line.split(b"=", 1)[1].strip().decode("ascii"), "latin_1")
    texts, section = {}, ""
    for line in raw.decode(page).splitlines():
        line = line.strip()
        if line.startswith("["):
            section = line.strip("[]").lower()
        elif section == "data" and "=" in line and not line.startswith(";"):
            key, value = line.split("=", 1)
            texts.setdefault(key.strip().lower(), value.strip())
    return texts


def plain(text):
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&").strip()


def program():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.startswith("Tarvo"):
                return app
        time.sleep(0.1)
    print("tarvo is not in the accessibility tree", file=sys.stderr)
    sys.exit(2)


def shown_parts(node):
    """The parts of the tree that are shown, depth first."""
    stack = [node]
    while stack:
        part = stack.pop()
        try:
            if not part.getState().contains(pyatspi.STATE_SHOWING):
                continue
            yield part
            stack.extend(part.getChildAtIndex(i) for i in range(part.childCount - 1, -1, -1))
        except Exception:  # a part that went away while it was read
            continue


def focusable(part):
    return part.getState().contains(pyatspi.STATE_FOCUSABLE)


def main():
    mode, texts = sys.argv[1], language(sys.argv[2])
    app = program()
    parts = list(shown_parts(app))
    if mode == "names":
        controls = [p for p in parts if focusable(p)]
        failed = False
        for p in controls:
            if not p.name.strip():
                print("no name: %s (%s)" % (p.getRoleName(), p.description), file=sys.stderr)
                failed = True
        names = {p.name for p in controls}
        for key in sys.argv[3:]:
            if plain(texts[key.lower()]) not in names:
                print("no control is named '%s' (%s); names: %s" % (plain(texts[key.lower()]), key, sorted(names)),
                      file=sys.stderr)
                failed = True
        sys.exit(1 if failed else 0)
    if mode == "field":
        named = [p for p in parts if p.name == plain(texts["fieldname"])]
        if not named:
            print("no part is named '%s'" % texts["fieldname"], file=sys.stderr)
            sys.exit(1)
        print(named[0].description)
        return
    if mode == "dump":
        for p in parts:
            print("%s '%s' '%s'%s" % (p.getRoleName(), p.name, p.description, " focusable" if focusable(p) else ""))
        return
    if mode == "place":
        wanted = plain(texts[sys.argv[3].lower()])
        for p in parts:
            if p.name == wanted and focusable(p):
                x, y, w, h = p.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print("%d %d" % (x + w // 2, y + h // 2))
                return
        sys.exit(1)
    if mode == "item":
        wanted = plain(texts[sys.argv[3].lower()])
        for p in parts:
            if p.name == wanted and p.getRole() == pyatspi.ROLE_MENU_ITEM and p.childCount == 0:
                x, y, w, h = p.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print("%d %d" % (x + w // 2, y + h // 2))
                return
        sys.exit(1)
    if mode == "shown":
        wanted = plain(texts[sys.argv[3].lower()])
        sys.exit(0 if any(p.name == wanted for p in parts) else 1)
    sys.exit("unknown mode " + mode)


main()
