#!/usr/bin/env python3
"""One game per save folder: a second game started on a folder a game is using says so and
exits 2 without touching a byte there (the window game shows it in a box too), and the folder
is free again as soon as its game ends, kill -9 included."""
import os
import stat
import subprocess
import sys
import tempfile
import unittest

from session import NOW, Session

KLONDIKE = None  # set from the command line
PLAY = "frames 2\npress Button_play\nwait 2\ndump\n"


def snapshot(folder):
    """Every file of the folder: its bytes, mode and time of change, by name."""
    files = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        status = os.lstat(path)
        with open(path, "rb") as f:
            files[name] = (f.read(), stat.S_IMODE(status.st_mode), status.st_mtime_ns)
    return files


class OneGamePerFolder(unittest.TestCase):
    def setUp(self):
        dir = tempfile.TemporaryDirectory()
        self.addCleanup(dir.cleanup)
        self.data = dir.name

    def second_game(self, *args, env=None):
        return subprocess.run([KLONDIKE, "--data-dir", self.data, "--seed", "2", "--now", NOW,
                               *args], input=PLAY, capture_output=True, text=True, timeout=60,
                              env=env)

    def test_a_second_game_on_a_used_folder_exits_2_and_changes_no_byte_until_a_kill_frees_it(
            self):
        holder = Session(KLONDIKE, self.data, 1)
        dealt = holder.open_table()
        before = snapshot(self.data)
        self.assertIn("engine_poker_rms_db", before, "the holder has saved its deal")

        second = self.second_game("--headless", "--script", "-")
        self.assertEqual(second.returncode, 2)
        self.assertEqual(second.stderr, f"klondike: another game is using {self.data}\n")
        self.assertEqual(second.stdout, "", "it played nothing")
        self.assertEqual(snapshot(self.data), before)

        holder.kill()
        third = self.second_game("--headless", "--script", "-")
        self.assertEqual(third.returncode, 0, third.stderr)
        table = [line for line in third.stdout.splitlines() if line][-1]
        self.assertIn('"resumed":true', table, "the killed game's table goes on")
        self.assertIn(str(dealt["table"]["dealRecord"]).replace(" ", ""), table)

    def test_the_window_game_also_says_it_in_a_box(self):
        holder = Session(KLONDIKE, self.data, 1)
        self.addCleanup(holder.close)
        holder.dump()
        # SDL asks the desktop's dialog program for the box; this one notes what it was asked.
        with tempfile.TemporaryDirectory() as tools:
            asked = os.path.join(tools, "asked")
            dialog = os.path.join(tools, "zenity")
            with open(dialog, "w") as f:
                f.write(f'#!/bin/sh\nprintf "%s\\n" "$@" > "{asked}"\n')
            os.chmod(dialog, 0o755)
            env = dict(os.environ, PATH=tools + os.pathsep + os.environ["PATH"])
            second = self.second_game(env=env)
            with open(asked) as f:
                box = f.read()
        self.assertEqual(second.returncode, 2)
        self.assertEqual(second.stderr, f"klondike: another game is using {self.data}\n")
        self.assertIn("Another game is using the save folder", box)
        self.assertIn(self.data, box)


if __name__ == "__main__":
    KLONDIKE = sys.argv.pop(1)
    unittest.main()
