#!/usr/bin/env python3
"""A daily challenge end to end: calendar, play today, win, enter a name, find it in the daily
top ten, the calendar's record and the save file."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

from greedy_player import GreedyPlayer

KLONDIKE = None
NOW = "2025-12-20 10:00:00"  # a Saturday: the calendar preselects today, the 20th


class Session:
    """The game reading its script from a pipe, so each move can follow the last dump."""

    def __init__(self, data, seed):
        args = [KLONDIKE, "--headless", "--script", "-", "--data-dir", data, "--seed", str(seed),
                "--now", NOW]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, encoding="utf-8")

    def send(self, *lines):
        self.proc.stdin.write("".join(line + "\n" for line in lines))
        self.proc.stdin.flush()

    def dump(self):
        self.send("dump")
        line = self.proc.stdout.readline()
        if not line:
            raise AssertionError(f"the game ended early with {self.proc.wait()}")
        return json.loads(line)

    def close(self):
        self.send("quit")
        self.proc.stdin.close()
        code = self.proc.wait(timeout=60)
        self.proc.stdout.close()
        return code


def play_daily_deal(session):
    """Opens the calendar, plays today and plays the deal greedily; the last dump, won or not."""
    session.send("frames 2", "press Button_play", "wait 2")
    if session.dump()["layers"][-1] == "LayerHelpTeach":  # the first table ever offers it
        session.send("press Button_0", "frames 2")
    session.send("press Button_2", "wait 1")
    assert session.dump()["layers"][-1] == "LayerDaily"
    session.send("press Button_4", "wait 2")
    dump = session.dump()
    assert dump["table"]["gameModeID"] == 2, dump["table"]["gameModeID"]
    player = GreedyPlayer()
    for _ in range(600):
        if dump["table"]["isGameOver"]:
            break
        command = player.next_command(dump["table"])
        if command is None:
            break
        session.send(command, "wait 0.4")
        dump = session.dump()
    return dump


class DailyChallenge(unittest.TestCase):
    def test_won_daily_deal_enters_the_name_in_the_daily_top_ten_and_the_save(self):
        for seed in range(1, 60):
            with tempfile.TemporaryDirectory() as data:
                session = Session(data, seed)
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
