#!/usr/bin/env python3
"""Black-box tests of the headless runner: scripts in, dumps, exit codes and save bytes out."""
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from session import Session
from shots import pixel

KLONDIKE = None  # set from the command line
SHOTS = None  # where the pictures a person looks at after a run are kept


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def abs_days(y, m, d):
    return datetime.date(y, m, d).toordinal() - 1  # 1 January of year 1 is day 0


def pixel_column(png, x, top, height):
    """The (r, g, b) pixels of the column x from row `top` down, in picture coordinates."""
    raw = subprocess.run(["convert", png, "-crop", f"1x{height}+{x}+{top}", "-depth", "8",
                          "rgb:-"], capture_output=True, check=True).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def contrast(a, b):
    """The contrast ratio of two sRGB colours, 1 (the same) to 21 (black on white)."""
    def luminance(rgb):
        def linear(c):
            c /= 255
            return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
        r, g, b = (linear(c) for c in rgb)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


class Run:
    def __init__(self, script, data_dir, now="2025-12-20 10:00:00", seed=1, expect=0):
        args = [KLONDIKE, "--headless", "--script", "-", "--data-dir", data_dir,
                "--seed", str(seed), "--now", now]
        proc = subprocess.run(args, input=script, capture_output=True, text=True, timeout=120)
        self.code, self.stderr = proc.returncode, proc.stderr
        self.dumps = [json.loads(line) for line in proc.stdout.splitlines() if line.strip()]
        if proc.returncode != expect:
            raise AssertionError(f"exit {proc.returncode}, wanted {expect}: {proc.stderr}")


class InDataDir(unittest.TestCase):
    """Each test in a save folder of its own."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.data = self.dir.name
        self.save = os.path.join(self.data, "engine_poker_rms_db")

    def tearDown(self):
        self.dir.cleanup()


class TitleAndPlay(InDataDir):

    def test_title_starts_music_on_its_first_frame_and_writes_nothing(self):
        run = Run("dump\nframes 1\ndump\nframes 30\ndump\n", self.data)
        first, second, third = run.dumps
        self.assertEqual(first["scene"], "LayerLogo")
        self.assertEqual(first["layers"], ["LayerLogo"])
        self.assertIsNone(first["audio"]["music"])
        self.assertEqual(second["audio"]["music"], "music/bgm.ogg")
        self.assertEqual(third["audio"]["music"], "music/bgm.ogg")
        self.assertEqual(first["sdk"], [])
        self.assertFalse(os.path.exists(self.save))

    def test_saved_music_switch_holds_on_the_title_from_its_first_frame(self):
        # Music off in the settings (bar button 1, switch 1), closed with button 0, which saves.
        off = Run("frames 2\npress Button_play\nwait 2\npress Button_0\nframes 2\n"
                  "press Button_1\nwait 0.6\npress Button_1\npress Button_0\nwait 0.6\ndump\n",
                  self.data)
        self.assertFalse(off.dumps[-1]["data"]["C_OnOff"][0])
        title = Run("frames 1\ndump\n", self.data).dumps[0]["audio"]
        self.assertEqual(title["music"], "music/bgm.ogg")
        self.assertEqual(title["musicVolume"], 0)

    def test_fresh_install_play_runs_the_day_change_and_saves_once(self):
        run = Run("frames 2\npress Button_play\nframes 2\ndump\n", self.data)
        data = run.dumps[-1]["data"]
        self.assertEqual(data["lastAllDays"], abs_days(2025, 12, 20))
        self.assertEqual(data["C_OnOff"], [True, True, False, False, False, False, True])
        self.assertEqual(data["dailyTopScore"], 0)
        self.assertEqual(len(data["scoreDailyTop"]), 10)
        # The save, and beside it the dealt game, the solver's verdict on the deal and the
        # folder's lock; no temporary file left.
        self.assertEqual(sorted(os.listdir(self.data)), ["engine_poker_rms_db",
                         "game-in-progress.json", "lock", "winnable-deals.json"])
        self.assertIn("sound/click.mp3", run.dumps[-1]["audio"]["effects"])

    def test_day_change_rebuilds_the_daily_list_only_on_a_later_day(self):
        play = "frames 1\npress Button_play\nframes 1\ndump\n"
        first = Run(play, self.data).dumps[-1]["data"]
        for now in ("2025-12-20 23:59:00", "2025-12-19 12:00:00"):  # same day, clock set back
            with self.subTest(now=now):
                data = Run(play, self.data, now=now, seed=9).dumps[-1]["data"]
                self.assertEqual(data["lastAllDays"], first["lastAllDays"])
                self.assertEqual(data["scoreDailyName"], first["scoreDailyName"])
                self.assertEqual(data["scoreDailyTop"], first["scoreDailyTop"])
        data = Run(play, self.data, now="2025-12-21 00:00:01", seed=9).dumps[-1]["data"]
        self.assertEqual(data["lastAllDays"], abs_days(2025, 12, 21))
        self.assertNotEqual(data["scoreDailyTop"], first["scoreDailyTop"])

    def test_play_deals_a_table_shown_in_the_dump(self):
        run = Run("frames 2\npress Button_play\nwait 2\ndump\n", self.data, seed=7)
        dump = run.dumps[-1]
        self.assertEqual(dump["scene"], "LayerMainUI")
        table = dump["table"]
        self.assertEqual([len(p) for p in table["piles"]], [1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 24])
        cards = {(c["rank"], c["suit"]) for p in table["piles"] for c in p}
        self.assertEqual(len(cards), 52)
        for j, pile in enumerate(table["piles"][:7]):
            self.assertEqual([c["open"] for c in pile], [False] * j + [True])
            self.assertEqual(pile[-1]["y"], 940 - 20 * j)
        self.assertEqual(len(table["dealRecord"]), 52)
        self.assertFalse(table["undoEnabled"])
        self.assertEqual(dump["sdk"][:1], ["showBanner 3"])
        with tempfile.TemporaryDirectory() as other:
            again = Run("frames 2\npress Button_play\nwait 2\ndump\n", other, seed=7)
        self.assertEqual(again.dumps[-1]["table"]["dealRecord"], table["dealRecord"],
                         "the same seed on the same store deals the same game")

    def test_back_key_asks_the_sdk_to_quit_and_the_title_stays(self):
        run = Run("frames 1\nkey 6\ndump\nkey 5\ndump\n", self.data)  # on the title
        self.assertEqual(run.dumps[0]["sdk"], ["onQuit"])
        self.assertEqual(run.dumps[1]["sdk"], ["onQuit"])
        self.assertEqual(run.dumps[1]["scene"], "LayerLogo")

    def test_background_pauses_music_and_foreground_resumes_it(self):
        run = Run("frames 1\nbackground\nwait 2\ndump\nforeground\nframes 1\ndump\n", self.data)
        self.assertTrue(run.dumps[0]["audio"]["musicPaused"])
        self.assertFalse(run.dumps[1]["audio"]["musicPaused"])

    def test_interactive_script_answers_each_dump_as_it_arrives(self):
        args = [KLONDIKE, "--headless", "--script", "-", "--data-dir", self.data, "--seed", "1"]
        proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        proc.stdin.write("frames 1\ndump\n")
        proc.stdin.flush()
        self.assertEqual(json.loads(proc.stdout.readline())["scene"], "LayerLogo")
        proc.stdin.write("quit\n")
        proc.stdin.flush()
        self.assertEqual(proc.wait(timeout=60), 0)


class Keys(InDataDir):
    """The desktop's keyboard through the script's named keys: Esc closes a dialog and asks to
    quit only on the title and the bare table; the phone's back key keeps asking to quit."""

    # Each dialog from the table as presses, with the dialog it opens.
    DIALOGS = [
        (["press Button_3"], "LayerPauseGame"),
        (["press Button_3", "wait 0.6", "press Button_4"], "LayerStatisic"),
        (["press Button_3", "wait 0.6", "press Button_5"], "LayerTop"),
        (["press Button_1"], "LayerSet"),
        (["press Button_1", "wait 0.6", "press Button_10"], "LayerHowToPlay"),
        (["press Button_2"], "LayerDaily"),
        (["press Button_2", "wait 0.6", "press Button_3"], "LayerDailyHelp"),
    ]

    def quits(self, dump):
        return dump["sdk"].count("onQuit")

    def test_esc_closes_each_dialog_and_asks_to_quit_only_on_the_bare_table(self):
        session = Session(KLONDIKE, self.data, seed=3)
        session.open_table()
        for presses, layer in self.DIALOGS:
            with self.subTest(layer):
                session.send(*presses, "wait 0.6")
                opened = session.dump()
                self.assertEqual(opened["layers"][-1], layer)
                session.send("key Escape", "wait 0.5")
                closed = session.dump()
                self.assertEqual(closed["layers"], opened["layers"][:-1])
                self.assertEqual(self.quits(closed), 0)
                # Back to the bare table, one dialog at a time.
                while len(closed["layers"]) > 1:
                    session.send("key Escape", "wait 0.5")
                    closed = session.dump()
                self.assertEqual(self.quits(closed), 0)
        session.send("key Escape")
        self.assertEqual(self.quits(session.dump()), 1)
        self.assertEqual(session.close(), 0)

    def test_the_back_key_asks_to_quit_in_a_dialog_and_leaves_it_open(self):
        session = Session(KLONDIKE, self.data, seed=3)
        session.open_table()
        session.send("press Button_3", "wait 0.6", "key 6")
        dump = session.dump()
        self.assertEqual(dump["layers"][-1], "LayerPauseGame")
        self.assertEqual(self.quits(dump), 1)
        self.assertEqual(session.close(), 0)

    def test_the_title_quits_on_esc_and_plays_on_enter_or_space(self):
        run = Run("frames 1\nkey Escape\ndump\nkey Enter\nframes 2\ndump\n", self.data)
        self.assertEqual(run.dumps[0]["sdk"], ["onQuit"])
        self.assertEqual(run.dumps[0]["scene"], "LayerLogo")
        self.assertEqual(run.dumps[1]["scene"], "LayerMainUI")
        with tempfile.TemporaryDirectory() as other:
            run = Run("frames 1\nkey Space\nframes 2\ndump\n", other)
        self.assertEqual(run.dumps[0]["scene"], "LayerMainUI")


    def test_the_tables_focus_ring_is_thick_and_stands_out_on_the_cloth_and_on_a_card(self):
        plain = os.path.join(SHOTS, "table_without_ring.png")
        ringed = os.path.join(SHOTS, "table_focus_ring.png")
        run = Run(f"press Button_play\nwait 2\npress Button_0\nframes 2\nscreenshot {plain}\n"
                  f"key Tab\nframes 1\nscreenshot {ringed}\ndump\n", self.data, seed=7)
        card = run.dumps[0]["table"]["piles"][0][-1]  # the ring starts on the first column
        # The column of pixels from the card's lower edge down over the cloth.
        x, top = card["x"], 1280 - (card["y"] - 137 // 2)
        ring = [(a, b) for a, b in zip(pixel_column(ringed, x, top, 24),
                                       pixel_column(plain, x, top, 24)) if a != b]
        self.assertGreaterEqual(len(ring), 6, "a ring this thin is lost at a glance")
        self.assertGreaterEqual(max(contrast(a, b) for a, b in ring), 3, "lost on the cloth")
        self.assertGreaterEqual(max(contrast(a, (255, 255, 255)) for a, _ in ring), 3,
                                "lost on a card's white face")


class Screenshots(unittest.TestCase):
    def test_title_picture_shows_the_cloth_and_the_gold_play_button(self):
        with tempfile.TemporaryDirectory() as data:
            png = os.path.join(SHOTS, "title.png")
            Run(f"wait 1\nscreenshot {png}\n", data)
            size = subprocess.run(["identify", "-format", "%w %h", png], capture_output=True,
                                  text=True, check=True).stdout
            self.assertEqual(size, "720 1280")
            r, g, b = pixel(png, 20, 20)
            self.assertTrue(g > r and g > b, "the corner shows the green cloth")
            r, g, b = pixel(png, 230, 930)  # inside Play, left of its label
            self.assertTrue(r > 200 and g > 140 and b < 170 and r - b > 80, f"Play is gold, got {(r, g, b)}")

    def test_table_picture_shows_face_up_tops_over_the_cloth(self):
        with tempfile.TemporaryDirectory() as data:
            png = os.path.join(SHOTS, "table.png")
            # The first table ever offers the tutorial; the picture is of the table behind it.
            run = Run(f"frames 2\npress Button_play\nwait 2\npress Button_0\nframes 2\ndump\n"
                      f"screenshot {png}\n", data, seed=7)
            top = run.dumps[-1]["table"]["piles"][0][-1]  # pile 0's face-up card
            # Design y grows upwards; the picture's rows grow downwards. The card's corner
            # (inside its 98 x 137 rectangle) is the white face, the space below is cloth.
            x, y = int(top["x"]) - 40, 1280 - int(top["y"]) - 60
            self.assertTrue(min(pixel(png, x, y)) > 200, "a face-up card shows its white face")
            r, g, b = pixel(png, 360, 700)
            self.assertTrue(g > r and g > b, "the empty middle of the table shows the cloth")

    def test_dialog_tour_pictures_each_dialog_and_ends_on_a_draw_three_deal(self):
        script_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dialogs.script")
        with open(script_path) as f:
            script = f.read()
        with tempfile.TemporaryDirectory() as data:
            cwd = os.getcwd()
            os.chdir(SHOTS)  # the script names its pictures relative to where it runs
            try:
                run = Run(script, data, seed=3)
            finally:
                os.chdir(cwd)
        dump = run.dumps[-1]
        self.assertEqual(dump["layers"], ["LayerMainUI"], "every dialog closed again")
        self.assertTrue(dump["data"]["C_OnOff"][2], "draw three is on and saved")
        self.assertEqual(dump["table"]["gameModeID"], 3)
        for name in ("pause", "settings", "themes", "rate", "howtoplay"):
            png = os.path.join(SHOTS, f"dialog_{name}.png")
            self.assertTrue(os.path.getsize(png) > 10000, png)

    def test_unwritable_screenshot_stops_with_exit_2(self):
        with tempfile.TemporaryDirectory() as data:
            run = Run("screenshot /nonexistent/dir/x.png\n", data, expect=2)
            self.assertIn("line 1: screenshot failed", run.stderr)


class Errors(unittest.TestCase):
    def test_bad_lines_stop_with_exit_2_naming_the_line(self):
        cases = [
            ("frames 1\njump 3\n", "line 2: unknown command"),
            ("tap 1\n", "line 1: wrong number of arguments"),
            ("frames 1\n\n# c\npress Nothing_here\n", "line 4: no visible widget named"),
        ]
        with tempfile.TemporaryDirectory() as data:
            for script, message in cases:
                with self.subTest(script=script):
                    run = Run(script, data, expect=2)
                    self.assertIn(message, run.stderr)

    def test_missing_resources_refuse_to_start_with_a_message(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "app"))
            lonely = os.path.join(root, "app", "klondike")  # a build tree without its res/
            shutil.copy(KLONDIKE, lonely)
            proc = subprocess.run([lonely, "--headless", "--script", "-", "--data-dir", root],
                                  input="dump\n", capture_output=True, text=True, timeout=60)
            self.assertEqual(proc.returncode, 1)
            self.assertIn("cannot build the title scene", proc.stderr)

    def test_bad_command_line_and_missing_script_exit_2(self):
        for args in (["--bogus"], ["--headless"], ["--headless", "--script", "/nonexistent"]):
            with self.subTest(args=args):
                proc = subprocess.run([KLONDIKE] + args, capture_output=True, text=True)
                self.assertEqual(proc.returncode, 2)
                self.assertTrue(proc.stderr.startswith("klondike: "))

    def test_help_and_version_print_on_stdout_and_exit_0(self):
        for args in (["--help"], ["-h"], ["--version"]):
            with self.subTest(args=args):
                proc = subprocess.run([KLONDIKE] + args, capture_output=True, text=True)
                self.assertEqual(proc.returncode, 0)
                self.assertEqual(proc.stderr, "")
                if args == ["--version"]:
                    self.assertRegex(proc.stdout, r"^klondike \d+\.\d+\.\d+\n$")
                else:
                    for option in ("--data-dir", "--seed", "--now", "--headless", "--script",
                                   "--size", "--help", "--version"):
                        self.assertIn(option, proc.stdout)

    def test_equals_signs_are_read_and_overflowing_sizes_refused(self):
        with tempfile.TemporaryDirectory() as data:
            proc = subprocess.run([KLONDIKE, "--headless", "--script=-", "--seed=3",
                                   "--data-dir=" + data, "--now=2025-12-20 10:00:00"],
                                  input="dump\n", capture_output=True, text=True, timeout=60)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        self.assertEqual(json.loads(proc.stdout)["scene"], "LayerLogo")
        for size in ("4294967360x1280", "720x99999999999999999999"):
            with self.subTest(size=size):
                proc = subprocess.run([KLONDIKE, "--size", size], capture_output=True, text=True)
                self.assertEqual(proc.returncode, 2)
                self.assertTrue(proc.stderr.startswith("klondike: --size"))


    def test_inputs_beyond_any_real_use_stop_with_one_line_and_exit_2(self):
        with tempfile.TemporaryDirectory() as data:
            not_a_folder = os.path.join(data, "file")
            open(not_a_folder, "w").close()
            headless = ["--headless", "--script", "-", "--data-dir", data]
            cases = [
                (headless, "key 1e300\n", "klondike: line 1: key takes a whole key code"),
                (["--headless", "--script", data], "",
                 "klondike: cannot read script " + data + ": it is a folder"),
                (headless + ["--size", "16384x16384"], "", "klondike: --size takes WxH"),
                (headless + ["--now", "99999-01-01 00:00:00"], "", "klondike: --now takes a date"),
                (["--headless", "--script", "-", "--data-dir", not_a_folder], "",
                 f"klondike: --data-dir {not_a_folder} is not a folder"),
            ]
            for args, script, message in cases:
                with self.subTest(args=args, script=script):
                    proc = subprocess.run([KLONDIKE] + args, input=script, capture_output=True,
                                          text=True, timeout=60)
                    self.assertEqual(proc.returncode, 2, proc.stderr)
                    self.assertTrue(proc.stderr.splitlines()[0].startswith(message), proc.stderr)

    def test_a_script_beyond_its_limits_stops_with_one_short_line_and_exit_2(self):
        """A line over 64 KB or a whole script over 256 MB: nothing is kept of it but its
        start, and the message quotes no more than that."""
        long_line = "x" * (1 << 20) + "\n"
        cases = [
            ("/dev/zero", None, "klondike: line 1: longer than 65536 bytes: '\\x00\\x00"),
            ("-", "frames 1\n" + long_line, "klondike: line 2: longer than 65536 bytes: 'xxx"),
            ("-", "y" * 60000 + "\n", "klondike: line 1: unknown command 'yyy"),
            ("-", "frames " + "1" * 60000 + "x\n", "klondike: line 1: '111"),
            ("-", "press " + "B" * 60000 + "\n", "klondike: line 1: no visible widget named 'BBB"),
        ]
        with tempfile.TemporaryDirectory() as data:
            for script, text, message in cases:
                with self.subTest(script=script, start=(text or "")[:20]):
                    proc = subprocess.run(
                        [KLONDIKE, "--headless", "--script", script, "--data-dir", data],
                        input=text, capture_output=True, text=True, timeout=60)
                    self.assertEqual(proc.returncode, 2, proc.stderr[:200])
                    self.assertTrue(proc.stderr.startswith(message), proc.stderr[:200])
                    self.assertLess(len(proc.stderr), 300)
            # Comment lines that never end: the whole input has a limit too.
            comments = subprocess.Popen(["yes", "#" * 1000], stdout=subprocess.PIPE)
            proc = subprocess.run([KLONDIKE, "--headless", "--script", "-", "--data-dir", data],
                                  stdin=comments.stdout, capture_output=True, text=True,
                                  timeout=120)
            comments.stdout.close()
            comments.kill()
            comments.wait()
        self.assertEqual(proc.returncode, 2)
        self.assertEqual(proc.stderr,
                         "klondike: the input goes on beyond 268435456 bytes (line 268168)\n")

    def test_the_last_second_of_1969_is_a_launch_time_like_any_other(self):
        with tempfile.TemporaryDirectory() as data:
            proc = subprocess.run([KLONDIKE, "--headless", "--script", "-", "--data-dir", data,
                                   "--now", "1969-12-31 23:59:59"], input="dump\n",
                                  capture_output=True, text=True, timeout=60,
                                  env=dict(os.environ, TZ="UTC"))
        self.assertEqual(proc.returncode, 0, proc.stderr)
        self.assertEqual(json.loads(proc.stdout)["scene"], "LayerLogo")


class SaveFilesOnDisk(InDataDir):
    """What the player's folder may hold at the save's name, seen from outside the game."""

    PLAY = "frames 2\npress Button_play\nwait 2\ndump\n"

    def test_save_with_a_flipped_bit_is_kept_aside_before_the_deal_saves(self):
        rich = read_bytes(os.path.join(os.path.dirname(__file__), "..", "fixtures", "save",
                                       "mid-use.sav"))
        damaged = bytearray(rich)
        damaged[15] ^= 1 << 5  # the first daily name's length grows by 2^29
        with open(self.save, "wb") as f:
            f.write(damaged)
        run = Run(self.PLAY, self.data)
        copy = self.save + ".damaged-2025-12-20"
        self.assertEqual(read_bytes(copy), bytes(damaged))
        self.assertIn("is damaged (it ends inside the record); a copy is kept as " + copy,
                      run.stderr)
        self.assertNotEqual(read_bytes(self.save), bytes(damaged), "the deal saved")
        self.assertEqual(run.dumps[0]["data"]["statisticsData"][1], 1)

    def test_pipe_at_the_save_name_neither_hangs_the_game_nor_is_replaced(self):
        os.mkfifo(self.save)
        run = Run(self.PLAY, self.data)  # times out if the load waits on the pipe
        self.assertEqual(run.dumps[0]["scene"], "LayerMainUI")
        self.assertIn("open of " + self.save + " failed: is not a regular file", run.stderr)
        self.assertTrue(os.path.exists(self.save) and not os.path.isfile(self.save))


if __name__ == "__main__":
    KLONDIKE = sys.argv.pop(1)
    SHOTS = sys.argv.pop(1)
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(verbosity=2)
