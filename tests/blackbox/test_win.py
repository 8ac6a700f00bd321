#!/usr/bin/env python3
"""Black-box win: the greedy player wins a seeded deal through the headless runner, reading each
dump and playing where the cards lie; then the won table, the win dialog and the save."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

from greedy_player import GreedyPlayer

KLONDIKE = None  # set from the command line
NOW = "2025-12-20 10:00:00"
# Seeded deals tried in order until the player wins one (seed 1 today, then 5, 8, 10); a
# change in how deals are made then still finds a won deal instead of failing on a lost one.
SEEDS = range(1, 61)
FOUNDATIONS = range(7, 11)


class Runner:
    """The runner reading commands from a pipe; `dump` answers with one JSON line."""

    def __init__(self, data_dir, seed):
        args = [KLONDIKE, "--headless", "--script", "-", "--data-dir", data_dir,
                "--seed", str(seed), "--now", NOW]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)

    def send(self, *lines):
        self.proc.stdin.write("".join(line + "\n" for line in lines))
        self.proc.stdin.flush()

    def dump(self):
        self.send("dump")
        line = self.proc.stdout.readline()
        if not line:
            raise AssertionError(f"the runner ended early with {self.proc.wait(timeout=30)}")
        return json.loads(line)

    def close(self):
        self.send("quit")
        self.proc.stdin.close()
        code = self.proc.wait(timeout=60)
        self.proc.stdout.close()
        return code


def play(runner, budget=2000):
    """Plays until the deal is won or the player is stuck; returns the last dump."""
    runner.send("frames 2", "press Button_play", "wait 2")
    dump = runner.dump()
    if "LayerHelpTeach" in dump["layers"]:  # the first table ever offers the tutorial
        runner.send("press Button_0", "frames 2")
        dump = runner.dump()
    player = GreedyPlayer()
    for _ in range(budget):
        if dump["table"]["isGameOver"]:
            break
        command = player.next_command(dump["table"])
        if command is None:
            break
        # Auto-collect carries the rest up one card each 0.15 s.
        runner.send(command, "wait 10" if command == "press Button_AutoCollect" else "wait 0.5")
        dump = runner.dump()
    return dump


class WinASeededDeal(unittest.TestCase):
    def test_greedy_player_wins_and_the_win_reaches_the_dialog_and_the_save(self):
        for seed in SEEDS:
            with tempfile.TemporaryDirectory() as data:
                runner = Runner(data, seed)
                dump = play(runner)
                won = dump["table"]["isGameOver"]
                if won:
                    runner.send("wait 6")  # the flight, the all-clear, then the dialog
                    final = runner.dump()
                self.assertEqual(runner.close(), 0)
                if not won:
                    continue
                with self.subTest(seed=seed):
                    self.check_won(final)
                    self.check_saved(data)
                return
        self.fail(f"the player won none of the deals of seeds {SEEDS.start} to {SEEDS.stop - 1}")

    def check_won(self, dump):
        table = dump["table"]
        piles = table["piles"]
        self.assertEqual([len(p) for p in piles], [0] * 7 + [13] * 4 + [0, 0])
        for f in FOUNDATIONS:
            pile = piles[f]
            self.assertEqual([c["rank"] for c in pile], list(range(1, 14)))
            self.assertEqual({c["suit"] for c in pile}, {pile[0]["suit"]})
            self.assertTrue(all(c["open"] for c in pile))
            self.assertTrue(all((c["x"], c["y"]) == (pile[0]["x"], pile[0]["y"]) for c in pile),
                            "every card back on its foundation after the flight")
        self.assertTrue(table["isGameOver"])
        self.assertFalse(table["isAutoCollecting"])
        self.assertEqual(dump["layers"][-1], "LayerWinEngine")
        self.assertEqual(dump["layers"].count("LayerWinEngine"), 1)
        data = dump["data"]
        self.assertEqual(data["statisticsData"][0], 1)
        self.assertEqual(data["statisticsData"][1], 1)
        self.assertEqual(data["statisticsData1Card"][0], 1)
        self.assertEqual(data["statisticsData"][5], 100)
        self.assertEqual(data["highScore"], table["score"])

    def check_saved(self, data_dir):
        """A new launch reads the win back from the save file."""
        save = os.path.join(data_dir, "engine_poker_rms_db")
        self.assertTrue(os.path.exists(save))
        runner = Runner(data_dir, 1)
        runner.send("frames 2", "press Button_play", "frames 2")
        data = runner.dump()["data"]
        self.assertEqual(runner.close(), 0)
        self.assertEqual(data["statisticsData"][0], 1, "games won, as saved")
        self.assertEqual(data["statisticsData"][1], 2, "the new launch's table counts as played")
        self.assertEqual(data["statisticsData1Card"][0], 1)
        self.assertEqual(data["teachIndex"], 1)


if __name__ == "__main__":
    KLONDIKE = sys.argv.pop(1)
    unittest.main(verbosity=2)
