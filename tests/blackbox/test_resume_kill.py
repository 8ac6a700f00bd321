#!/usr/bin/env python3
"""Kill -9 at moments spread over a script that plays a seeded game (draws, a recycle, tableau
and foundation moves, an undo), at least a hundred times, each in a fresh folder. The next
launch's Play must resume the table of the last step whose dump arrived or of the step after
it, never a mix, never a table set aside as damaged, and the save must be the very bytes an
unkilled run leaves."""
import concurrent.futures
import json
import os
import random
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from resume_play import SAME_FIELDS, SETTLE, play_some_way
from session import NOW, Session

KLONDIKE = None  # set from the command line
SEED = 3
KILLS = 110
OPEN = ["frames 2", "press Button_play", "wait 2", "dump", "press Button_0", "frames 2", "dump"]


def args(data, seed):
    return [KLONDIKE, "--headless", "--script", "-", "--data-dir", data, "--seed", str(seed),
            "--now", NOW]


def table_of(dump):
    """What must come back: every card with its place, and the figures (the clock goes on)."""
    return {k: dump["table"][k] for k in ["piles"] + SAME_FIELDS}


def read_save(data):
    path = os.path.join(data, "engine_poker_rms_db")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


class Launch:
    """The game fed the whole script, its input left open so that it waits at the end instead
    of quitting. Its dumps are read as they come (a dump is a long line, and a full pipe would
    stall the game). `kill_at` = (n, share) kills it `share` of a step into the step after its
    nth dump, a step's length being the mean gap between the dumps seen so far: the moment
    follows the game's own pace, however fast the machine runs it."""

    def __init__(self, data, script, kill_at=None):
        self.proc = subprocess.Popen(args(data, SEED), stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.proc.stdin.write(script)
        self.proc.stdin.flush()
        self.lines = []
        self.kill_at = kill_at
        self.reader = threading.Thread(target=self._read)
        self.reader.start()

    def _read(self):
        arrived = []
        for line in self.proc.stdout:
            self.lines.append(line)
            arrived.append(time.monotonic())
            if self.kill_at and len(arrived) == self.kill_at[0]:
                # The reader kills, so no hand-over between threads delays the moment.
                pace = (arrived[-1] - arrived[0]) / (len(arrived) - 1) if len(arrived) > 1 else 0
                time.sleep(self.kill_at[1] * pace)
                self.proc.kill()

    def end(self):
        """The whole lines printed, after the kill (at once if its dump never came) or, without
        one, after a quit."""
        if self.kill_at:
            self.proc.kill()
        else:
            self.proc.stdin.write("quit\n")
        self.proc.stdin.close()
        self.reader.join(timeout=60)
        self.proc.wait(timeout=60)
        self.proc.stdout.close()
        # Only whole lines count; a dump cut by the kill was not finished.
        return [line for line in self.lines if line.endswith("\n")]


class Reference:
    """The script of the game and what an unkilled run of it shows and saves."""

    def __init__(self):
        with tempfile.TemporaryDirectory() as data:
            session = Session(KLONDIKE, data, SEED)
            session.open_table()
            commands, _ = play_some_way(session)
            session.close()
        self.script = "\n".join(OPEN + [line for c in commands for line in (c, SETTLE, "dump")])
        self.script += "\n"
        with tempfile.TemporaryDirectory() as data:
            self.tables = [table_of(json.loads(line)) for line in Launch(data, self.script).end()]
            self.save = read_save(data)


def kill_once(ref, kill_at):
    """One launch killed at `kill_at` (see Launch); what it showed, left and resumed."""
    with tempfile.TemporaryDirectory() as data:
        game = Launch(data, ref.script, kill_at)
        game.reader.join(timeout=120)
        stalled = game.reader.is_alive()
        shown = len(game.end())
        if stalled:
            raise AssertionError(f"the game stopped at dump {shown} of {len(ref.tables)}")
        save = read_save(data)
        leftovers = [n for n in os.listdir(data) if ".tmp" in n]
        relaunch = subprocess.run(args(data, SEED + 1),
                                  input="frames 2\npress Button_play\nframes 1\ndump\nquit\n",
                                  capture_output=True, text=True, timeout=60)
        dump = json.loads(relaunch.stdout.splitlines()[-1])
        set_aside = [n for n in os.listdir(data) if ".bad" in n]
    return shown, save, leftovers, dump, set_aside


class KilledWhilePlaying(unittest.TestCase):
    def test_every_kill_resumes_the_last_step_shown_or_the_next_and_keeps_the_save(self):
        ref = Reference()
        self.assertGreater(len(ref.tables), 20)
        # Each dump in turn, the kill some way into the step after it: the moments come from
        # what each launch shows, so a slow or loaded machine moves them with the game.
        rng = random.Random(20251220)
        kill_ats = [(1 + k % len(ref.tables), rng.random()) for k in range(KILLS)]
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            results = list(pool.map(lambda at: kill_once(ref, at), kill_ats))
        resumed_next = with_leftovers = 0
        shown_counts = [r[0] for r in results]
        for k, (shown, save, leftovers, dump, set_aside) in enumerate(results):
            with self.subTest(kill=k, at=kill_ats[k], shown=shown):
                self.assertEqual(set_aside, [], "a killed write left a damaged file")
                if shown:
                    self.assertEqual(save, ref.save, "the save is not the one an unkilled run leaves")
                    self.assertTrue(dump["table"]["resumed"], "a finished step was lost")
                if dump["table"]["resumed"]:
                    last, after = ref.tables[max(shown - 1, 0)], ref.tables[min(shown, len(ref.tables) - 1)]
                    self.assertIn(table_of(dump), (last, after),
                                  "not the last step shown, nor the one after it")
                    resumed_next += table_of(dump) != last
                with_leftovers += bool(leftovers)
        print(f"{KILLS} kills over {len(ref.tables)} dumps: "
              f"{resumed_next} resumed a step whose dump never arrived, {with_leftovers} left a "
              f"temporary file; dumps shown before the kill: {sorted(shown_counts)}")
        self.assertGreater(len(set(shown_counts)), len(ref.tables) // 2,
                           "the kills do not spread over the play")


if __name__ == "__main__":
    KLONDIKE = sys.argv.pop(1)
    unittest.main(verbosity=2)
