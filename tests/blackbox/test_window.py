#!/usr/bin/env python3
"""The desktop game in a real window under Xvfb: it opens with its icon and minimum size, a click
on Play reaches the game, a wide window shows the landscape table letterboxed (cards keep their
proportions, the margins take no touch), a tall one draws from the twice-sized art, Ctrl+Z takes
a draw back, the size and place are kept for the next run, and Esc asks before the game ends."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import xwindow
from greedy_player import play_to_the_end
from session import Session

KLONDIKE = None
SHOTS = None  # pictures a person looks at after a run
# The trace line of a window that draws its pictures from the art painted at twice the size.
TWICE_SIZED_ART = "sdl: pictures from the art at 2x their design size"
# Under the sanitizer test presets (KLONDIKE_TEST_SAMPLE=small, as in tests/support/TestSample.h)
# the landscape window plays the first moves of its won game: the same mouse paths, without
# a minute of set waits between moves.
SMALL_SAMPLE = os.environ.get("KLONDIKE_TEST_SAMPLE") == "small"
MOVES_UNDER_SANITIZERS = 20

# The scripted X session: the game in the background, then helper functions for the test's
# own steps. `point X Y` turns a design point into window coordinates of a WxH window, whose
# shape picks the design: 1280 x 720 when wider than tall, else 720 x 1280. `play X Y` clicks
# Play there and waits until the table has dealt (xwindow.WAITS); the set waits left, for a
# dialog's effect or a redraw, are why the test runs alone (RUN_SERIAL).
SESSION = xwindow.WAITS + r'''
run() { KLONDIKE_VERBOSE=1 "$KLONDIKE" --data-dir "$DATA" --seed 5 "$@" 2> >(tee -a "$trace" >&2) &
        pid=$!;
        wid=$(timeout 20 xdotool search --sync --name "^Klondike$" | head -1);
        [ -n "$wid" ] || { kill $pid; exit 3; }; sleep 1; }
point() { awk -v w=$W -v h=$H -v x=$1 -v y=$2 'BEGIN {
  dw = w > h ? 1280 : 720; dh = w > h ? 720 : 1280; s = w / dw < h / dh ? w / dw : h / dh
  ox = int((w - dw * s) / 2); oy = int((h - dh * s) / 2)
  print int(ox + x * s), int(oy + (dh - y) * s) }'; }
click() { read x y < <(point $1 $2); xdotool mousemove --window $wid $x $y click 1; sleep ${3:-1}; }
play() { click $1 $2 0; dealt || exit 6; }
drag() { read x1 y1 < <(point $1 $2); read x2 y2 < <(point $3 $4);
         xdotool mousemove --window $wid $x1 $y1 mousedown 1; sleep 0.05;
         for t in 1 2 3 4; do xdotool mousemove --window $wid $(( x1 + (x2 - x1) * t / 4 )) \
           $(( y1 + (y2 - y1) * t / 4 )); sleep 0.03; done; xdotool mouseup 1; sleep 0.4; }
shot() { import -window $wid "$SHOTS/$1.png"; }
ended() { for i in $(seq 50); do kill -0 $pid 2>/dev/null || return 0; sleep 0.1; done; return 1; }
'''


def x_session(script, data, width=405, height=720, screen="1280x1024"):
    return xwindow.xvfb(SESSION + script, screen,
                        {"KLONDIKE": KLONDIKE, "DATA": data, "SHOTS": SHOTS, "W": str(width),
                         "H": str(height)})


def pixels(name):
    """The picture as rows of (r, g, b) tuples."""
    path = os.path.join(SHOTS, name + ".png")
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path, "rgb:-"], capture_output=True, check=True).stdout
    return [[tuple(raw[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]


def longest_bright_run(lines):
    best = 0
    for line in lines:
        run = 0
        for r, g, b in line:
            run = run + 1 if 0.3 * r + 0.59 * g + 0.11 * b > 200 else 0
            best = max(best, run)
    return best


def differing(a, b):
    """Pixels that differ by more than the rounding of a partly repainted scaled picture."""
    return sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb)
               if max(abs(x - y) for x, y in zip(pa, pb)) > 24)


def played_once_headless(data):
    """A save whose tutorial was offered, so the window opens on a bare table."""
    subprocess.run([KLONDIKE, "--headless", "--script", "-", "--data-dir", data, "--seed", "5"],
                   input="press Button_play\nwait 3\n", capture_output=True, text=True,
                   timeout=60, check=True)


@unittest.skipUnless(xwindow.available() and shutil.which("import") and shutil.which("xprop"),
                     "xvfb-run, xdotool, xprop and ImageMagick are needed")
class Window(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.data = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def test_click_play_saves_and_escape_asks_before_quitting(self):
        proc = x_session(
            'run --verbose --size 405x720; xprop -id $wid > "$DATA/props"; play 360 330; '
            # The first table ever offers the tutorial: Esc closes it, the next asks to quit.
            'xdotool windowfocus "$wid" key Escape; sleep 0.5; '
            'xdotool windowfocus "$wid" key Escape; sleep 0.5; '
            'kill -0 $pid || exit 5; shot quit_prompt; '
            'xdotool windowfocus "$wid" key Return; ended || { kill $pid; exit 4; }; wait $pid',
            self.data)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        self.assertIn("sdk: onQuit", proc.stderr)
        self.assertNotIn(TWICE_SIZED_ART, proc.stderr, "the default window shrinks the 1x art")
        self.assertTrue(os.path.exists(os.path.join(self.data, "engine_poker_rms_db")),
                        "Play was not reached: no save file")
        with open(os.path.join(self.data, "props")) as f:
            props = f.read()
        self.assertIn("_NET_WM_ICON(CARDINAL) = \tIcon (128 x 128)", props)
        self.assertIn("program specified minimum size: 270 by 480", props)

    def test_escape_closes_the_menu_and_asks_to_quit_only_on_the_bare_table(self):
        played_once_headless(self.data)
        proc = x_session(
            'run --verbose --size 405x720; play 360 330; click 300 60 0; '
            'traced "sdk: showBanner 4" || exit 6; '
            'xdotool windowfocus "$wid" key Escape; sleep 1; shot menu_closed_by_escape; '
            'xdotool windowfocus "$wid" key Escape; sleep 0.5; '
            'xdotool windowfocus "$wid" key Return; ended || { kill $pid; exit 4; }; wait $pid',
            self.data)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        self.assertEqual(proc.stderr.count("sdk: onQuit"), 1, "the menu's Esc asked to quit")

    def test_wide_window_shows_the_landscape_table_letterboxed_and_its_margins_take_no_touch(self):
        played_once_headless(self.data)
        # On the landscape title, Play stands at design (640, 186).
        proc = x_session(
            'run --size 1000x600; play 640 186; shot wide_table; '
            'xdotool mousemove --window $wid 500 8 click 1; sleep 1; shot wide_margin_click; '
            'click 125 640; shot wide_drawn; '
            'xdotool windowfocus $wid key ctrl+z; sleep 1; shot wide_undone; kill $pid; wait $pid',
            self.data, 1000, 600)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        table = pixels("wide_table")
        self.assertEqual(len(table[0]), 1000)
        # Design 1280 x 720 at 1000/1280 = 0.78125: the picture is 562.5 tall from y = 18. The
        # first column's card lies alone around design (125, 488), window (98, 199).
        width = longest_bright_run([row[50:145] for row in table[215:240]])
        height = longest_bright_run([[table[y][x] for y in range(138, 262)]
                                     for x in range(80, 116)])
        self.assertAlmostEqual(height, 137 * 0.78125, delta=3)
        self.assertAlmostEqual(width / height, 98 / 137, delta=0.05)
        self.assertEqual(table[8][500], (0, 0, 0), "the margin is a dark edge")
        # A click on the table itself slides the rail away; one in the margin leaves it.
        rail = [row[905:995] for row in table[150:540]]
        self.assertEqual(differing([row[905:995] for row in pixels("wide_margin_click")[150:540]],
                                   rail), 0)
        # The stock's draw taken back: the cards as dealt (the rail's clock and counters aside).
        def cards(shot):
            return [row[0:890] for row in shot]
        self.assertGreater(differing(cards(pixels("wide_drawn")), cards(table)), 500)
        self.assertLess(differing(cards(pixels("wide_undone")), cards(table)), 20)

    def test_a_tall_window_draws_the_twice_sized_art_at_the_cards_true_size(self):
        played_once_headless(self.data)
        proc = x_session('run --verbose --size 1080x1920; play 360 330; shot tall_table; '
                         'kill $pid; wait $pid', self.data, 1080, 1920, "1280x2000")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        self.assertIn(TWICE_SIZED_ART, proc.stderr)
        # Scale 1.5: the first column's lone card spans about x 9..156, y 405..610.
        table = pixels("tall_table")
        width = longest_bright_run([row[0:158] for row in table[585:605]])
        height = longest_bright_run([[table[y][x] for y in range(350, 700)]
                                     for x in range(60, 100)])
        self.assertAlmostEqual(height, 137 * 1.5, delta=6)
        self.assertAlmostEqual(width / height, 98 / 137, delta=0.05)

    def test_a_kept_size_larger_than_the_screen_opens_within_it(self):
        # A size kept from a larger screen (or written by hand): the window fits this one.
        with open(os.path.join(self.data, "window-placement"), "w") as f:
            f.write("width 4000\nheight 4000\n")
        proc = x_session('run; xdotool getwindowgeometry $wid > "$DATA/geometry"; kill $pid; '
                         'wait $pid', self.data)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        with open(os.path.join(self.data, "geometry")) as f:
            geometry = f.read()
        self.assertIn("Geometry: 1280x1024", geometry)

    def test_size_and_place_are_kept_beside_the_save_for_the_next_run(self):
        proc = x_session(
            'run --size 500x800; xdotool windowmove $wid 123 77; sleep 0.5; kill $pid; wait $pid; '
            'run; xdotool getwindowgeometry $wid > "$DATA/geometry"; kill $pid; wait $pid',
            self.data)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        with open(os.path.join(self.data, "geometry")) as f:
            geometry = f.read()
        self.assertIn("Position: 123,77", geometry)
        self.assertIn("Geometry: 500x800", geometry)
        with open(os.path.join(self.data, "engine_poker_rms_db"), "rb") if os.path.exists(
                os.path.join(self.data, "engine_poker_rms_db")) else open(os.devnull, "rb") as f:
            self.assertNotIn(b"500", f.read(), "the window's size is not in the save")
        self.assertTrue(os.path.exists(os.path.join(self.data, "window-placement")))

    @unittest.skipUnless(shutil.which("openbox"), "openbox is needed")
    def test_under_a_window_manager_the_first_window_fits_the_screen_and_reopens_in_place(self):
        # Five runs in a row under openbox, each closed where it opened; what each kept.
        proc = x_session(
            'openbox & wm=$!; sleep 1; '
            'for i in 1 2 3 4 5; do run; xdotool getwindowgeometry $wid >> "$DATA/geometry"; '
            'kill $pid; wait $pid; cat "$DATA/window-placement" >> "$DATA/kept"; '
            'echo >> "$DATA/kept"; done; kill $wm; wait $wm', self.data)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        with open(os.path.join(self.data, "kept")) as f:
            kept = [k for k in f.read().split("\n\n") if k.strip()]
        self.assertEqual(len(kept), 5)
        # The screen is 1280 x 1024 with no panel: 85% of its height, in the upright layout's
        # proportions, is 489 x 870.
        self.assertIn("width 489\nheight 870\n", kept[0])
        self.assertEqual(set(kept), {kept[0]}, "the window stays where it was, run after run")
        with open(os.path.join(self.data, "geometry")) as f:
            geometry = f.read()
        self.assertEqual(geometry.count("Geometry: 489x870"), 5)
        positions = [line for line in geometry.splitlines() if "Position" in line]
        self.assertEqual(len(set(positions)), 1, positions)

    def test_a_whole_game_is_won_in_a_landscape_window_of_1920_by_1080(self):
        played_once_headless(self.data)
        # The moves the greedy player wins the kept deal with on the landscape table, found
        # headless on a copy of the save folder; then played by mouse in the window.
        with tempfile.TemporaryDirectory() as copy:
            shutil.copytree(self.data, copy, dirs_exist_ok=True)
            moves = greedy_moves(copy)
        if SMALL_SAMPLE:
            moves = moves[:MOVES_UNDER_SANITIZERS]
        script = ['run --size 1920x1080; play 640 186; shot landscape_1080_table',
                  'click 1215 508; sleep 0.6; shot landscape_1080_settings; click 640 120'] # Done
        for move, _ in moves:
            words = move.split()
            if words[0] == "press":  # auto-collect, then the show and the win dialog's opening
                script.append('click 575 60 0; traced "sdk: showFullAd passlevel" || exit 7; '
                              'sleep 1')
            else:
                script.append(("click %s %s 0.4" if words[0] == "tap" else "drag %s %s %s %s")
                              % tuple(words[1:5]))
        script.append("kill $pid; wait $pid" if SMALL_SAMPLE else
                      "shot landscape_1080_win; kill $pid; wait $pid")
        proc = x_session("; ".join(script), self.data, 1920, 1080, "1920x1080")
        self.assertEqual(proc.returncode, 0, proc.stderr)
        if SMALL_SAMPLE:
            with open(os.path.join(self.data, "game-in-progress.json")) as f:
                kept = json.load(f)["table"]
            self.assertEqual(kept["steps"], moves[-1][1], "every move by mouse was taken")
            return
        won = subprocess.run([KLONDIKE, "--headless", "--script", "-", "--data-dir", self.data],
                             input="frames 2\ndump\n", capture_output=True, text=True, timeout=60,
                             check=True)
        self.assertEqual(json.loads(won.stdout)["data"]["statisticsData"][0], 1, "one game won")
        win = pixels("landscape_1080_win")
        self.assertEqual((len(win[0]), len(win)), (1920, 1080))
        self.assertTrue(min(win[650][1050]) > 200, "the win dialog's panel in the middle")


def greedy_moves(data):
    """The commands with which the greedy player wins the game of `data` in landscape, each
    with the table's steps after it."""
    game = Session(KLONDIKE, data, 5)
    game.proc.kill()
    game.proc.wait()
    game.proc = subprocess.Popen(
        [KLONDIKE, "--headless", "--script", "-", "--data-dir", data, "--seed", "5", "--size",
         "1280x720"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
        text=True)
    moves = []

    def play(command):
        game.send(command, "wait 10" if command.startswith("press") else "wait 0.5")
        dump = game.dump()
        moves.append((command, dump["table"]["steps"]))
        return dump
    last = play_to_the_end(game.open_table(), play, 2000)
    game.close()
    if not last["table"]["isGameOver"]:
        raise unittest.SkipTest("the greedy player cannot win this kept deal")
    return moves


class NoDisplay(unittest.TestCase):
    def test_without_a_display_the_game_says_so_and_exits_1(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        env.setdefault("XDG_RUNTIME_DIR", tempfile.gettempdir())
        with tempfile.TemporaryDirectory() as data:
            proc = subprocess.run([KLONDIKE, "--data-dir", data], capture_output=True, text=True,
                                  timeout=30, env=env)
        self.assertEqual(proc.returncode, 1)
        self.assertEqual(proc.stderr.count("\n"), 1, proc.stderr)
        self.assertIn("no display", proc.stderr)


if __name__ == "__main__":
    KLONDIKE = sys.argv.pop(1)
    SHOTS = sys.argv.pop(1)
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(verbosity=2)
