#!/usr/bin/env python3
"""The monkey's checks catch each broken table, stacked dialog and bad save they exist for."""
import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import invariants  # noqa: E402


def card(rank, suit, is_open=True):
    return {"rank": rank, "suit": suit, "open": is_open, "x": 0, "y": 0}


def sound_table():
    """A mid-game table: runs on the tableau, two foundations begun, stock and waste."""
    piles = [[] for _ in range(13)]
    piles[0] = [card(9, 0, False), card(13, 1), card(12, 0), card(11, 3)]
    piles[7] = [card(1, 2), card(2, 2)]
    piles[8] = [card(1, 1)]
    used = {(c["rank"], c["suit"]) for p in piles for c in p}
    rest = [(r, s) for s in range(4) for r in range(1, 14) if (r, s) not in used]
    piles[11] = [card(r, s) for r, s in rest[:10]]
    piles[12] = [card(r, s, False) for r, s in rest[10:]]
    return {"piles": piles, "score": 15}


def swap(piles, a, b):
    """Exchanges the identities of two cards wherever they lie, keeping the deck whole."""
    cards = {(c["rank"], c["suit"]): c for pile in piles for c in pile}
    cards[a].update(rank=b[0], suit=b[1])
    cards[b].update(rank=a[0], suit=a[1])


def broken(change):
    table = sound_table()
    change(table["piles"])
    return table


class TableChecks(unittest.TestCase):
    def test_sound_table_has_no_fault(self):
        self.assertEqual(invariants.table_faults(sound_table()), [])
        self.assertEqual(invariants.table_faults(None), [])

    def test_each_broken_rule_is_caught(self):
        cases = [
            ("card lost", lambda p: p[12].pop(), "missing"),
            ("card doubled", lambda p: p[12].append(dict(p[0][1], open=False)), "again"),
            ("card that does not exist", lambda p: p[12].__setitem__(0, card(14, 0, False)),
             "does not exist"),
            ("face down above face up", lambda p: p[0][2].update(open=False),
             "face-down card above"),
            ("face-down top card", lambda p: p[1].append(p[12].pop()), "face-down top"),
            ("same colour on the tableau", lambda p: swap(p, (11, 3), (11, 2)), "lies on"),
            ("rank skipped on the tableau", lambda p: swap(p, (11, 3), (10, 3)), "lies on"),
            ("foundation not from the ace", lambda p: swap(p, (1, 1), (2, 1)), "foundation"),
            ("foundation of two suits", lambda p: swap(p, (2, 2), (2, 0)), "foundation"),
            ("face-down card on a foundation", lambda p: p[7][1].update(open=False), "foundation"),
            ("face-up card in the stock", lambda p: p[12][0].update(open=True), "stock"),
            ("face-down card on the waste", lambda p: p[11][0].update(open=False), "waste"),
        ]
        for name, change, words in cases:
            with self.subTest(name):
                faults = invariants.table_faults(broken(change))
                self.assertTrue(any(words in f for f in faults), faults)

    def test_stock_turned_up_by_auto_collect_is_no_fault(self):
        for flag in ("isAutoCollecting", "isGameOver"):
            with self.subTest(flag):
                table = broken(lambda p: p[12][0].update(open=True))
                table[flag] = True
                self.assertEqual(invariants.table_faults(table), [])

    def test_negative_score_is_caught(self):
        table = sound_table()
        table["score"] = -1
        self.assertIn("the score is negative: -1", invariants.table_faults(table))


class LayerChecks(unittest.TestCase):
    def test_dialog_stacked_twice_is_caught_once_when_it_appears(self):
        cases = [
            ("one dialog", ["LayerMainUI"], ["LayerMainUI", "LayerSet"], []),
            ("stacked by this event", ["LayerMainUI"], ["LayerMainUI", "LayerSet", "LayerSet"],
             ["LayerSet is open 2 times"]),
            ("third copy", ["LayerSet", "LayerSet"], ["LayerSet"] * 3,
             ["LayerSet is open 3 times"]),
            ("still stacked, told already", ["LayerSet", "LayerSet"], ["LayerSet", "LayerSet"], []),
            ("closing one of two", ["LayerSet", "LayerSet"], ["LayerSet"], []),
            ("two dialogs, one each", ["LayerMainUI", "LayerPauseGame"],
             ["LayerMainUI", "LayerPauseGame", "LayerStatisic"], []),
        ]
        for name, before, after, expected in cases:
            with self.subTest(name):
                self.assertEqual(invariants.layer_faults(before, after), expected)


class SaveChecks(unittest.TestCase):
    DATA = {"highScore": 120, "dailyData": [[12, 0, 1], [11, 0, 0]], "scoreDailyName": ["Ann", ""],
            "statisticsData": [3, 2, 1, 0, 0, 50], "curScore": 40, "onLineSecond": 7}

    def test_fields_the_file_leaves_out_are_not_compared(self):
        loaded = dict(self.DATA, curScore=0, onLineSecond=0, statisticsData=[3, 2, 1, 0, 0, 0])
        self.assertEqual(invariants.save_faults(1963, 1686, self.DATA, loaded), [])

    def test_calendar_row_claimed_without_a_win_is_not_a_loss(self):
        shown = dict(self.DATA, dailyData=[[12, 0, 0], [11, 0, 0]])
        loaded = dict(self.DATA, dailyData=[[0, 0, 0], [0, 0, 0]])
        self.assertEqual(invariants.save_faults(1963, 1686, shown, loaded), [])

    def test_lost_or_changed_saved_field_is_caught(self):
        cases = [
            ("lost high score", {"highScore": 0}, "highScore"),
            ("name cut", {"scoreDailyName": ["An", ""]}, "scoreDailyName"),
            ("count lost", {"statisticsData": [3, 1, 1, 0, 0, 50]}, "statisticsData"),
            ("daily win lost", {"dailyData": [[12, 0, 0], [11, 0, 0]]}, "dailyData"),
        ]
        for name, change, field in cases:
            with self.subTest(name):
                loaded = dict(copy.deepcopy(self.DATA), **change)
                faults = invariants.save_faults(1963, 1686, self.DATA, loaded)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(field, faults[0])

    def test_short_file_is_caught(self):
        faults = invariants.save_faults(1685, 1686, self.DATA, self.DATA)
        self.assertEqual(faults, ["the save is 1685 bytes, shorter than a record (1686)"])


if __name__ == "__main__":
    unittest.main()
