#!/usr/bin/env python3
"""The solver's command end to end: `klondike --solve` answers one JSON line, and the line it
gives for a deal, played through the headless runner by drags and taps where the cards lie,
wins it; a position read from standard input is answered the same way."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

from session import Session

KLONDIKE = None  # set from the command line
# Pile positions of the right-handed table where no card lies to aim at.
FOUNDATION_SLOTS = {7: (60, 1100), 8: (160, 1100), 9: (260, 1100), 10: (360, 1100)}
EMPTY_COLUMN = [(55 + 101 * j, 940) for j in range(7)]
STOCK_BUTTON = (660, 1100)
GRIP = 58  # above a card's centre: the strip of a fanned card that no card above it covers
# A whole table near its end: the ace of suit 0 lies face down under the two, and the three of
# suit 1 that could take the two is the stock's third card from the top.
THIRD_CARD = ("0: K0 Q1 J0 T1 90 81 70 61 50 41\n1: #A0 20\n2: K1 Q0 J1 T0 91 80 71 60 51 40\n"
              "8: A1 21\n9: A2 22\n10: A3 23\n12: #30 #32 #42 #52 #62 #72 #82 #92 #T2 #J2 #Q2 "
              "#K2 #33 #43 #53 #63 #73 #83 #93 #T3 #J3 #31 #Q3 #K3\n")


def solve(*args, stdin=""):
    p = subprocess.run([KLONDIKE, "--solve", *args], input=stdin, capture_output=True, text=True,
                       timeout=120)
    return p


def answer(*args, stdin=""):
    p = solve(*args, stdin=stdin)
    assert p.returncode == 0, p.stderr
    lines = p.stdout.splitlines()
    assert len(lines) == 1, p.stdout
    return json.loads(lines[0])


def table_text(table):
    """The dumped table in the text form the solver reads."""
    ranks = "A23456789TJQK"
    text = []
    for i, pile in enumerate(table["piles"]):
        if pile:
            text.append(f"{i}: " + " ".join(("" if c["open"] else "#") + ranks[c["rank"] - 1] +
                                            str(c["suit"]) for c in pile))
    return "\n".join(text) + "\n"


def command_for(step, piles):
    """The script command that makes the step on the table as the dump shows it."""
    if step in ("draw", "recycle"):
        return "tap %d %d" % STOCK_BUTTON
    if step == "collect":
        return "press Button_AutoCollect"
    _, source, dest, count = step.split()
    source, dest, count = int(source), int(dest), int(count)
    card = piles[source][-count]
    grip = (card["x"], card["y"] + GRIP)
    if piles[dest]:
        top = piles[dest][-1]
        aim = (top["x"], top["y"] - (50 if dest < 7 else 0))
    else:
        aim = EMPTY_COLUMN[dest] if dest < 7 else FOUNDATION_SLOTS[dest]
    # The grip sits GRIP above the centre, so the card's centre lands on the aim.
    return "drag %d %d %d %d" % (grip + (aim[0], aim[1] + GRIP))


def play_line(session, moves):
    """Plays the moves one by one, checking that each changes the table; the last dump."""
    dump = session.dump()
    for step in moves:
        steps = dump["table"]["steps"]
        # Auto-collect carries the rest up one card each 0.15 s, then the finish runs.
        session.send(command_for(step, dump["table"]["piles"]),
                     "wait 12" if step == "collect" else "wait 0.5")
        dump = session.dump()
        done = dump["table"]["isGameOver"] if step == "collect" else dump["table"]["steps"] > steps
        assert done, f"the table refused {step}"
    return dump


def fresh_table(klondike, data, seed):
    """A session whose table is the plain deal of the seed: the day already set up (its
    simulated daily players draw from the generator too) and no game kept to resume."""
    first = Session(klondike, data, 999)
    first.open_table()
    assert first.close() == 0
    os.remove(os.path.join(data, "game-in-progress.json"))
    session = Session(klondike, data, seed)
    session.send("frames 2", "press Button_play", "wait 2")
    return session


class SolveCommand(unittest.TestCase):
    def test_seeded_deal_lines_win_through_the_runner(self):
        won = 0
        for seed in range(1, 30):
            result = answer("--seed", str(seed))
            self.assertEqual(set(result), {"seed", "verdict", "moves", "states", "ms"})
            self.assertEqual(result["seed"], seed)
            if result["verdict"] != "winnable":
                continue
            with self.subTest(seed=seed), tempfile.TemporaryDirectory() as data:
                session = fresh_table(KLONDIKE, data, seed)
                dump = play_line(session, result["moves"])
                self.assertEqual(dump["layers"][-1], "LayerWinEngine")
                self.assertTrue(dump["table"]["isGameOver"])
                self.assertEqual(session.close(), 0)
            won += 1
            if won == 2:
                return
        self.fail("no two winnable deals among the first seeds")

    def test_a_position_from_stdin_mid_game_is_solved_from_where_it_stands(self):
        with tempfile.TemporaryDirectory() as data:
            session = fresh_table(KLONDIKE, data, 5)
            first = answer("--seed", "5")
            self.assertEqual(first["verdict"], "winnable")
            play_line(session, first["moves"][:12])
            table = session.dump()["table"]
            result = answer(stdin=table_text(table))
            self.assertIsNone(result["seed"])
            self.assertEqual(result["verdict"], "winnable")
            dump = play_line(session, result["moves"])
            self.assertEqual(dump["layers"][-1], "LayerWinEngine")
            self.assertEqual(session.close(), 0)

    def test_draw_three_passes_and_lost_positions(self):
        three = answer("--seed", "1", "--draw", "3")
        self.assertIn(three["verdict"], {"winnable", "lost", "unknown"})
        # The first draw of three shows the three of suit 1 that takes the two off the ace.
        self.assertEqual(answer("--draw", "3", "--passes", "1", stdin=THIRD_CARD)["verdict"],
                         "winnable")
        no_pass = answer("--draw", "3", "--passes", "0", stdin=THIRD_CARD)
        self.assertEqual(no_pass["verdict"], "lost")
        self.assertEqual(no_pass["moves"], [])

    def test_unreadable_input_exits_2_with_a_message(self):
        king_alone = THIRD_CARD.replace("0: K0 ", "0: ").replace("9: ", "7: K0\n9: ")
        for args, stdin in ((["--draw", "2"], ""), ([], ""), ([], "0: #Z9"), ([], "0: A0 1: A0"),
                            ([], king_alone), (["--passes", "-1"], "")):
            p = solve(*args, stdin=stdin)
            self.assertEqual(p.returncode, 2, args)
            self.assertEqual(p.stdout, "")
            self.assertIn("klondike:", p.stderr)
            if not args:
                self.assertEqual(p.stderr.count("\n"), 1, p.stderr)

    def test_endless_input_is_refused_at_once(self):
        with open("/dev/zero", "rb") as zeros:
            p = subprocess.run([KLONDIKE, "--solve"], stdin=zeros, capture_output=True,
                               timeout=60)
        self.assertEqual(p.returncode, 2)
        self.assertIn(b"longer than", p.stderr)


class WinnableDealsOnly(unittest.TestCase):
    def test_a_deal_not_proven_winnable_is_passed_over_and_the_dump_counts_it(self):
        self.assertEqual(answer("--seed", "9")["verdict"], "lost")
        with tempfile.TemporaryDirectory() as data:
            with open(os.path.join(data, "winnable-deals.json"), "w") as f:
                json.dump({"winnableDealsOnly": True}, f)
            session = fresh_table(KLONDIKE, data, 9)
            table = session.dump()["table"]
            self.assertTrue(table["winnableDealsOnly"])
            self.assertGreaterEqual(table["skippedDeals"], 1)
            self.assertEqual(table["steps"], 0)
            self.assertEqual(answer(stdin=table_text(table))["verdict"], "winnable")
            self.assertEqual(session.close(), 0)


if __name__ == "__main__":
    KLONDIKE = sys.argv.pop(1)
    unittest.main(verbosity=2)
