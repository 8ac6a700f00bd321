#!/usr/bin/env python3
"""Black-box win: the greedy player wins a seeded deal through the headless runner, reading each
dump and playing where the cards lie; then the won table, the win dialog and the save."""
import os
import sys
import tempfile
import unittest

from session import Session

KLONDIKE = None  # set from the command line
# Seeded deals tried in order until the player wins one (seed 1 today, then 5, 8, 10); a
# change in how deals are made then still finds a won deal instead of failing on a lost one.
SEEDS = range(1, 61)
FOUNDATIONS = range(7, 11)


class WinASeededDeal(unittest.TestCase):
    def test_greedy_player_wins_and_the_win_reaches_the_dialog_and_the_save(self):
        for seed in SEEDS:
            with tempfile.TemporaryDirectory() as data:
                runner = Session(KLONDIKE, data, seed)
                dump = runner.play_greedily(runner.open_table())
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
        runner = Session(KLONDIKE, data_dir, 1)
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
