#!/usr/bin/env python3
"""A daily challenge end to end: calendar, play today, win, enter a name, find it in the daily
top ten, the calendar's record and the save file."""
import os
import sys
import tempfile
import unittest

from session import Session

KLONDIKE = None


def play_daily_deal(session):
    """Opens the calendar, plays today and plays the deal greedily; the last dump, won or not."""
    session.open_table()
    session.send("press Button_2", "wait 1")
    assert session.dump()["layers"][-1] == "LayerDaily"
    session.send("press Button_4", "wait 2")
    dump = session.dump()
    assert dump["table"]["gameModeID"] == 2, dump["table"]["gameModeID"]
    return session.play_greedily(dump)


class DailyChallenge(unittest.TestCase):
    def test_won_daily_deal_enters_the_name_in_the_daily_top_ten_and_the_save(self):
        for seed in range(1, 60):
            with tempfile.TemporaryDirectory() as data:
                session = Session(KLONDIKE, data, seed)  # 20 December 2025: today is preselected
                dump = play_daily_deal(session)
                if not dump["table"]["isGameOver"]:
                    session.close()
                    continue
                score = dump["table"]["score"]
                session.send("wait 12")  # the card flight, the all-clear, the win dialog
                layers = session.dump()["layers"]
                self.assertEqual(layers[:2], ["LayerMainUI", "LayerWinEngine"])
                self.assertEqual(layers[-1], "LayerSubmit", "a daily win asks for a name")
                session.send("press TextField_name", "text Zoë", "press Button_1", "wait 1")
                data_after = session.dump()["data"]
                self.assertEqual(session.close(), 0)

                self.assertIn("Zoë", data_after["scoreDailyName"])
                row = data_after["scoreDailyName"].index("Zoë")
                self.assertEqual(data_after["scoreDailyTop"][row], score)
                december = [r for r in data_after["dailyData"] if r[0] == 12]
                self.assertEqual(len(december), 1)
                self.assertEqual(december[0][20], 1, "the win counts on the 20th")
                with open(os.path.join(data, "engine_poker_rms_db"), "rb") as f:
                    saved = f.read()
                name = "Zoë".encode()
                self.assertIn(len(name).to_bytes(4, "little") + name, saved)
                return
        self.fail("the greedy player won none of the daily deals tried")


if __name__ == "__main__":
    KLONDIKE = sys.argv.pop(1)
    unittest.main(verbosity=2)
