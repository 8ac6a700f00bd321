#!/usr/bin/env python3
"""Lays out the page's copy of res/: the native build's files as they are, except the big
opaque backgrounds, which are re-encoded as JPEG under their own PNG names (a tenth of the
bytes, the same look on a phone; pictures are read by their content, not their names).
Given the twice-sized art's res/ and a second target, the pictures that have a twice-sized
copy go to that target instead: a page fetches them, or their copies, never both.

Usage: stage_res.py NATIVE_RES STAGED_RES [TWICE_RES STAGED_ONCE]"""
import os
import shutil
import subprocess
import sys

# Below this a picture is small enough to download as it is.
BIG = 200 * 1024
QUALITY = "90"


def opaque(path):
    out = subprocess.run(["identify", "-format", "%[opaque]", path], capture_output=True,
                         text=True, check=True).stdout
    return out.strip().lower() == "true"


def stage(source, target, twice=None, once_target=None):
    for folder in [target, once_target]:
        if folder and os.path.isdir(folder):
            shutil.rmtree(folder)
    for folder, _, files in os.walk(source):
        relative = os.path.relpath(folder, source)
        for name in files:
            has_copy = twice and os.path.isfile(os.path.join(twice, relative, name))
            into = os.path.join(once_target if has_copy else target, relative)
            os.makedirs(into, exist_ok=True)
            src, dst = os.path.join(folder, name), os.path.join(into, name)
            if name.endswith(".png") and os.path.getsize(src) > BIG and opaque(src):
                subprocess.run(["convert", src, "-strip", "-quality", QUALITY,
                                "-sampling-factor", "4:2:0", "jpeg:" + dst], check=True)
            else:
                shutil.copyfile(src, dst)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    stage(*sys.argv[1:])
