#!/usr/bin/env python3
"""Black-box landscape table: a frame wider than tall (--size, or the script's size command)
lays the game out on 1280 x 720; the greedy player wins the same deal there as upright, by drag
and tap on the landscape piles; a turn mid-game keeps the piles and lays every card at rest at
once; pictures of the table, a dialog and the win at the landscape design size.

Usage: test_landscape.py KLONDIKE SCREENSHOT_DIR"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

from greedy_player import play_to_the_end
from session import NOW, Session
from shots import pixel

KLONDIKE = None
SHOTS = None
WIDE = ["--size", "1280x720"]


def cards(dump):
    """The piles without where their cards lie."""
    return [[(c["rank"], c["suit"], c["open"]) for c in pile] for pile in dump["table"]["piles"]]


def places(dump):
    return [[(c["x"], c["y"]) for c in pile] for pile in dump["table"]["piles"]]


def size_of(png):
    return subprocess.run(["identify", "-format", "%w %h", png], capture_output=True, text=True,
                          check=True).stdout


class Game(Session):
    """A session whose frame has the given shape."""

    def __init__(self, data_dir, seed, shape):
        args = [KLONDIKE, "--headless", "--script", "-", "--data-dir", data_dir, "--seed",
                str(seed), "--now", NOW] + shape
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, encoding="utf-8")
        self.log = []

    def dump(self):
        dump = super().dump()
        self.log.append(dump)
        return dump


def greedy_game(seed, shape, data):
    """The greedy player's game: every dump on the way, and the commands it played."""
    game = Game(data, seed, shape)
    commands = []

    def play(command):
        commands.append(command)
        game.send(command, "wait 10" if command == "press Button_AutoCollect" else "wait 0.5")
        return game.dump()
    last = play_to_the_end(game.open_table(), play, 2000)
    return game, last, commands


class Landscape(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.data = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def test_greedy_player_wins_the_same_deal_on_the_landscape_table_by_drag_and_tap(self):
        with tempfile.TemporaryDirectory() as upright_data:
            upright, upright_last, _ = greedy_game(1, [], upright_data)
            self.assertEqual(upright.close(), 0)
        game, last, commands = greedy_game(1, WIDE, self.data)
        self.assertTrue(last["table"]["isGameOver"], "the deal is won")
        self.assertTrue(any(c.startswith("drag") for c in commands))
        self.assertTrue(any(c.startswith("tap") for c in commands))
        self.assertEqual({d["table"]["layout"] for d in game.log}, {"landscape"})
        self.assertEqual([cards(d) for d in game.log], [cards(d) for d in upright.log],
                         "every move did what it did on the upright table")
        self.assertEqual(last["table"]["score"], upright_last["table"]["score"])
        # The flight and the all-clear, then the win dialog, pictured.
        game.send("wait 5", "screenshot " + os.path.join(SHOTS, "landscape_win.png"))
        won = game.dump()
        self.assertEqual(won["layers"][-1], "LayerWinEngine")
        self.assertEqual(game.close(), 0)
        png = os.path.join(SHOTS, "landscape_win.png")
        self.assertEqual(size_of(png), "1280 720")
        # The dialog's cream panel stands in the middle, the rail at the right.
        self.assertTrue(min(pixel(png, 560, 400)) > 200, "the win dialog in the middle")
        r, g, b = pixel(png, 1270, 400)
        self.assertTrue(max(r, g, b) < 60, "the rail, dimmed under the dialog, at the right")

    def test_turning_mid_game_keeps_the_piles_and_lays_every_card_at_rest_at_once(self):
        game = Game(self.data, 3, [])
        game.open_table()
        game.send("tap 660 1100", "wait 0.5", "tap 660 1100", "wait 0.5")
        upright = game.dump()
        game.send("size 1280 720")
        turned = game.dump()
        game.send("frames 30")
        later = game.dump()
        game.send("size 720 1280")
        back = game.dump()
        self.assertEqual(game.close(), 0)
        self.assertEqual(upright["table"]["layout"], "portrait")
        self.assertEqual(turned["table"]["layout"], "landscape")
        self.assertEqual(cards(turned), cards(upright), "the same game")
        self.assertEqual(places(later), places(turned), "nothing flew: every card was at rest")
        piles = turned["table"]["piles"]
        self.assertEqual((piles[0][0]["x"], piles[0][0]["y"]), (125, 488))
        self.assertEqual((piles[12][0]["x"], piles[12][0]["y"]), (125, 640))
        self.assertEqual((piles[11][-1]["x"], piles[11][-1]["y"]), (335, 640))
        self.assertEqual(places(back), places(upright), "upright again, every card as before")
        for key in ("score", "steps", "time", "drawsLeft", "moveSteps"):
            self.assertEqual(turned["table"][key], upright["table"][key], key)

    def test_refused_drag_on_the_landscape_table_slides_back(self):
        game = Game(self.data, 3, WIDE)
        dump = game.open_table()
        top = dump["table"]["piles"][0][-1]
        # Onto the empty middle of the table: no pile there.
        game.send("drag %d %d 640 150" % (top["x"], top["y"] + 58), "wait 0.5")
        after = game.dump()
        self.assertEqual(game.close(), 0)
        self.assertEqual(cards(after), cards(dump))
        self.assertEqual(places(after), places(dump))

    def test_landscape_pictures_of_the_table_and_the_settings(self):
        table_png = os.path.join(SHOTS, "landscape_table.png")
        settings_png = os.path.join(SHOTS, "landscape_settings.png")
        game = Game(self.data, 7, WIDE)
        dump = game.open_table()
        game.send("screenshot " + table_png, "press Button_1", "wait 0.6",
                  "screenshot " + settings_png)
        self.assertEqual(game.close(), 0)
        self.assertEqual(size_of(table_png), "1280 720")
        self.assertEqual(size_of(settings_png), "1280 720")
        top = dump["table"]["piles"][0][-1]
        x, y = int(top["x"]) - 40, 720 - int(top["y"]) - 60
        self.assertTrue(min(pixel(table_png, x, y)) > 200, "a face-up card shows its white face")
        r, g, b = pixel(table_png, 640, 150)
        self.assertTrue(g > r and g > b, "the empty middle of the table shows the cloth")
        r, g, b = pixel(table_png, 1270, 400)
        self.assertTrue(max(r, g, b) < 60, "the rail's dark bar at the right edge")
        # The settings fit the height: its panel spans most of it, the dim on either side.
        self.assertTrue(min(pixel(settings_png, 700, 430)) > 200, "the cream panel in the middle")
        self.assertTrue(max(pixel(settings_png, 640, 40)) < 80, "clear of the screen's top")
        self.assertTrue(max(pixel(settings_png, 640, 680)) < 80, "and of its foot")
        self.assertTrue(max(pixel(settings_png, 300, 600)) < 80, "the table dimmed beside it")


if __name__ == "__main__":
    KLONDIKE = sys.argv.pop(1)
    SHOTS = sys.argv.pop(1)
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(verbosity=2)
