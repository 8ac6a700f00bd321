#!/usr/bin/env python3
"""Every picture the build paints is loaded by something: a layout under res/ names it, or the
game's or a host's code does. A painter nobody loads is dead art; this names each one.

Usage: test_pictures_loaded.py IMAGE_NAMES SOURCE_ROOT
IMAGE_NAMES is the build's list of painted names (tools/image_names.txt)."""
import json
import pathlib
import re
import sys
import unittest

IMAGE_NAMES, ROOT = pathlib.Path(sys.argv.pop(1)), pathlib.Path(sys.argv.pop(1))

# The code that loads pictures by name: the game, the hosts and the engine's backends.
CODE_FOLDERS = ["Classes", "app", "engine", "android"]
# The app's icon at every size: the package installs them all for the desktop's icon theme,
# the page's manifest lists its own; none is loaded by name in the game.
HOST_ONLY = re.compile(r"^res/icon/")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
PRINTF = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?[a-z]")


def layout_names(root):
    """Every string of every layout file that names a picture."""
    names = set()

    def walk(value):
        if isinstance(value, dict):
            for v in value.values():
                walk(v)
        elif isinstance(value, list):
            for v in value:
                walk(v)
        elif isinstance(value, str) and value.endswith((".png", ".svg")):
            names.add(value)

    for path in (root / "res").rglob("*.csb"):
        walk(json.loads(path.read_text(encoding="utf-8")))
    return names


def code_patterns(root):
    """The pictures the code names: whole names, printf patterns ("%s/poker_c%d_%d.png"), and
    a labelled button's stem ("btn_notice_undo"), which names its three states."""
    patterns = []
    for folder in CODE_FOLDERS:
        for path in (root / folder).rglob("*"):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            for literal in LITERAL.findall(path.read_text(encoding="utf-8", errors="replace")):
                if literal.endswith((".png", ".svg")):
                    parts = PRINTF.split(literal)
                    patterns.append(".*".join(re.escape(p) for p in parts) + "$")
                elif re.fullmatch(r"btn_[a-z0-9_]+", literal):
                    patterns.append(rf"(.*/)?{literal}(_pressed|_disabled)?\.png$")
    return [re.compile(p) for p in patterns]


def unloaded(painted, layouts, patterns):
    return [
        name
        for name in painted
        if name not in layouts
        and not HOST_ONLY.match(name)
        and not any(p.match(name) for p in patterns)
    ]


class PicturesLoadedTest(unittest.TestCase):
    def test_every_painted_picture_is_loaded(self):
        painted = [n for n in IMAGE_NAMES.read_text().split() if n]
        self.assertGreater(len(painted), 100, "the painted list is empty or cut")
        missing = unloaded(painted, layout_names(ROOT), code_patterns(ROOT))
        self.assertEqual(missing, [], "painted but loaded by nothing: drop the painter")

    def test_a_picture_only_a_painter_names_is_found(self):
        layouts = {"res/ui/panel_small.png"}
        patterns = [re.compile(r"res/poker/poker_c.*_.*\.png$"),
                    re.compile(r"(.*/)?btn_notice_undo(_pressed|_disabled)?\.png$")]
        painted = ["res/ui/panel_small.png", "res/poker/poker_c0_1.png",
                   "res/ui/btn_notice_undo_pressed.png", "res/icon/icon_16.png",
                   "res/ui/card_ghost.png", "res/ui/btn_no.png"]
        self.assertEqual(unloaded(painted, layouts, patterns),
                         ["res/ui/card_ghost.png", "res/ui/btn_no.png"])


if __name__ == "__main__":
    unittest.main()
