#!/usr/bin/env python3
"""Black-box resume: a seeded game played some way, then the game closed (quit, kill -9, or a
kill after the app went to the background); the next launch's Play must show the same table
field by field, at rest at once, as the same game for the statistics and the daily calendar,
and undo must take it back to the deal. A win killed during its show is counted at the next
Play, once, and its table is not resumed."""
import sys
import tempfile
import unittest

from greedy_player import play_to_the_end
from resume_play import SETTLE, UNDO, differences, kinds_played, play_some_way
from session import Session
import xwindow

KLONDIKE = None  # set from the command line
SEED = 3
NEXT_DAY = "2025-12-21 09:00:00"


def play(data, now=None):
    """The relaunch: title, Play, one frame; the dump then and once the ad has come."""
    session = Session(KLONDIKE, data, SEED + 1, **({"now": now} if now else {}))
    session.send("frames 2", "press Button_play", "frames 1")
    at_once = session.dump()
    session.send("wait 2")
    return session, at_once, session.dump()


class Resume(unittest.TestCase):
    def play_then(self, close):
        """Plays some way, closes the game by `close`, relaunches; the dealt table, the last
        table before the close, and the relaunch's session and dumps."""
        self.data = tempfile.TemporaryDirectory()
        self.addCleanup(self.data.cleanup)
        first = Session(KLONDIKE, self.data.name, SEED)
        dealt = first.open_table()
        _, dumps = play_some_way(first)
        dumps.append(close(first) or dumps[-1])
        self.assertEqual(kinds_played(dumps), {"recycle": True, "foundation": True},
                         "the seeded game no longer plays what this test is about")
        second, at_once, later = play(self.data.name)
        self.addCleanup(second.close)
        return dealt, dumps[-1], second, at_once, later

    def check_resumed(self, last, at_once, later, time_slack=1):
        self.assertTrue(at_once["table"]["resumed"])
        self.assertEqual(differences(last, at_once, time_slack), [],
                         "the first frame after Play shows every card where it rested")
        self.assertEqual(later["layers"], ["LayerMainUI"], "no tutorial again")
        self.assertEqual(later["sdk"], ["showBanner 3", "showFullAd custom"])
        self.assertNotIn("music/fapai.ogg", at_once["audio"]["effects"], "nothing is dealt")

    def undo_to_the_deal(self, session, dealt, last):
        for _ in range(last["table"]["moveSteps"]):
            session.send(UNDO, SETTLE)
        undone = session.dump()["table"]
        self.assertEqual(undone["moveSteps"], 0)
        for field in ("piles", "dealRecord", "score", "drawsLeft", "passesLeft"):
            self.assertEqual(undone[field], dealt["table"][field], field)

    def test_quit_relaunch_and_play_go_on_with_the_game_and_undo_back_to_the_deal(self):
        def think_then_quit(session):
            # The clock runs on after the last step; quitting keeps where it stood.
            session.send("wait 20")
            last = session.dump()
            self.assertEqual(session.close(), 0)
            return last

        dealt, last, second, at_once, later = self.play_then(think_then_quit)
        self.check_resumed(last, at_once, later)
        self.undo_to_the_deal(second, dealt, last)

    def test_kill_9_after_a_step_loses_nothing(self):
        dealt, last, second, at_once, later = self.play_then(Session.kill)
        self.check_resumed(last, at_once, later)
        self.undo_to_the_deal(second, dealt, last)

    def test_background_keeps_the_clock_for_a_kill_that_follows(self):
        with tempfile.TemporaryDirectory() as data:
            first = Session(KLONDIKE, data, SEED)
            first.open_table()
            _, dumps = play_some_way(first, greedy_steps=3)
            first.send("wait 20", "background", "wait 5")
            first.dump()  # all of it done before the kill
            left = dumps[-1]["table"]["time"] + 20
            first.kill()
            second, at_once, _ = play(data)
            self.assertEqual(second.close(), 0)
        self.assertTrue(at_once["table"]["resumed"])
        self.assertIn(at_once["table"]["time"], (left - 1, left, left + 1),
                      "the clock as it stood when the app left, not at the last step")


class WindowClosedBySignal(unittest.TestCase):
    def test_sigterm_to_the_window_keeps_the_game_and_its_clock(self):
        if not xwindow.available():
            self.skipTest("xvfb-run and xdotool are needed")
        with tempfile.TemporaryDirectory() as data:
            # A player who has seen the tutorial, which would swallow the click on the stock.
            seen = Session(KLONDIKE, data, SEED)
            seen.open_table()  # its fresh deal is kept, and goes on in the window
            self.assertEqual(seen.close(), 0)
            # The draw waited for in the kept game; the clock then runs on real time.
            proc = xwindow.run_window(
                KLONDIKE, data,
                xwindow.click(xwindow.PLAY) + "dealt || exit 5; " +
                xwindow.click(xwindow.STOCK) +
                'waitfor grep -qE \'"steps": 1([^0-9]|$)\' "$DATA/game-in-progress.json" || exit 6; '
                "sleep 3; kill -TERM $pid; ", "--seed 5")
            self.assertEqual(proc.returncode, 0, proc.stderr)
            session, at_once, _ = play(data)
            self.assertEqual(session.close(), 0)
        table = at_once["table"]
        self.assertTrue(table["resumed"])
        self.assertEqual(table["steps"], 1, "the draw in the window")
        self.assertGreaterEqual(table["time"], 2, "the clock as it stood at the signal")


def open_daily(test, data, seed):
    """The first table, then the calendar's Play of today (Saturday 20 December 2025)."""
    session = Session(KLONDIKE, data, seed)
    session.open_table()
    session.send("press Button_2", "wait 1", "press Button_4", "wait 2")
    dump = session.dump()
    test.assertEqual(dump["table"]["gameModeID"], 2)
    return session, dump


class DailyResumedNextDay(unittest.TestCase):
    def test_a_daily_game_resumed_the_next_day_counts_its_win_on_its_own_day(self):
        for seed in range(1, 60):
            with tempfile.TemporaryDirectory() as data:
                first, dump = open_daily(self, data, seed)
                dump = first.play_greedily(dump, budget=15)
                self.assertEqual(first.close(), 0)
                if dump["table"]["isGameOver"]:
                    continue
                second, at_once, later = play(data, now=NEXT_DAY)
                self.assertTrue(at_once["table"]["resumed"])
                self.assertEqual(at_once["table"]["gameModeID"], 2)
                dump = second.play_greedily(later)
                if not dump["table"]["isGameOver"]:
                    second.close()
                    continue
                second.send("wait 12")  # the card flight, the all-clear, the win dialog
                won = second.dump()
                second.close()
                december = [row for row in won["data"]["dailyData"] if row[0] == 12]
                self.assertEqual(len(december), 1)
                self.assertEqual(december[0][20], 1, "the win counts for the 20th")
                self.assertEqual(december[0][21], 0)
                self.assertEqual(won["data"]["statisticsData"][:2], [1, 2],
                                 "the first table and the daily deal played, one won: resuming counts nothing")
                return
        self.fail("the greedy player won none of the daily deals tried")


def step_watching_the_collect(session, command):
    """One command of the greedy player; an auto-collect is followed a tick at a time, so that
    the dump showing the win arrives while its show still runs."""
    session.send(command, "wait 0.3")
    dump = session.dump()
    while dump["table"]["isAutoCollecting"] and not dump["table"]["isGameOver"]:
        session.send("wait 0.15")
        dump = session.dump()
    return dump


def launch_and_quit(data):
    session, at_once, _ = play(data, now=NEXT_DAY)
    dump = session.dump()
    session.close()
    return at_once, dump


class WinKilledDuringItsShow(unittest.TestCase):
    def test_a_daily_win_killed_before_it_was_recorded_counts_once_on_its_own_day(self):
        for seed in range(1, 60):
            with tempfile.TemporaryDirectory() as data:
                first, dump = open_daily(self, data, seed)
                dump = play_to_the_end(dump, lambda c: step_watching_the_collect(first, c), 2000)
                if not dump["table"]["isGameOver"]:
                    first.close()
                    continue
                self.assertNotIn("LayerWinEngine", dump["layers"], "the show still runs")
                self.assertEqual(dump["data"]["statisticsData"][0], 0, "not recorded yet")
                score = dump["table"]["score"]
                first.kill()
                launches = [launch_and_quit(data) for _ in range(3)]
                break
        else:
            self.fail("the greedy player won none of the daily deals tried")
        at_once, after = launches[0]
        self.assertFalse(at_once["table"]["resumed"], "a won game is never resumed")
        self.assertEqual(at_once["table"]["moveSteps"], 0)
        self.assertEqual(len(at_once["table"]["piles"][12]), 24, "a fresh deal")
        self.assertEqual(after["data"]["dailyTopScore"], 0, "the best of the 20th, not the 21st")
        for k, (at_once, after) in enumerate(launches):
            with self.subTest(launch=k):
                self.assertEqual(at_once["table"]["resumed"], k > 0, "the fresh deal goes on")
                data = after["data"]
                self.assertEqual(data["statisticsData"][:2], [1, 3],
                                 "won once; played: the first table, the daily deal, the fresh one")
                december = [row for row in data["dailyData"] if row[0] == 12]
                self.assertEqual(len(december), 1)
                self.assertEqual(december[0][20], 1, "the win counts for the 20th")
                self.assertEqual(december[0][21], 0)
                self.assertEqual(data["highScore"], score)
                self.assertEqual(data["scoreTop"].count(score), 1)
                self.assertTrue(data["scoreTopTime"][0].startswith("2025/12/20 "),
                                "stamped with the day of the win")

if __name__ == "__main__":
    KLONDIKE = sys.argv.pop(1)
    unittest.main(verbosity=2)
