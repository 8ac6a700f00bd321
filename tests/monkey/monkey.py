#!/usr/bin/env python3
"""The monkey: the real game in headless mode fed seeded random events, checked after each one.

    monkey.py KLONDIKE --save-read TOOL [--seed N] [--events N] [--time-cap S] [--out DIR]
    monkey.py KLONDIKE --save-read TOOL --replay SCRIPT_OR_FOLDER...

TOOL is the build's tests/monkey/monkey_save_read, which decodes a save as the game loads it.

A run writes every line it feeds, each event followed by `dump`, to DIR/monkey-SEED.script,
headed by `# seed N`; the game's log goes beside it. When a check fails the run stops there, so
the script ends with the event that broke the game: copy it into tests/monkey/regressions/ and
ctest replays it (`--replay`) with the same checks. A script also replays by hand with
`klondike --headless --script FILE --seed N --now "2025-12-20 10:00:00" --data-dir EMPTY_DIR`.
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

import invariants

NOW = "2025-12-20 10:00:00"
SAVE_NAME = "engine_poker_rms_db"
SAVE_MINIMUM = 1686  # the fixed rows of a record with every name empty
BACK_KEY = 6
COLLECT_BUTTON, HINT_BUTTON, UNDO_BUTTON = "Button_open_card", "Button_4", "Button_5"
PLAYED_DEALS = 0.4  # the share of deals the monkey plays rather than pokes at
PLAY_BUDGET = 1500  # events of play given to one deal


class Fault(Exception):
    pass


def game_args(klondike, seed, data_dir, script="-", now=NOW):
    return [klondike, "--headless", "--script", script, "--data-dir", data_dir,
            "--seed", str(seed), "--now", now]


def check_save(save_read, data_dir, shown):
    """The save on disk decoded as the game loads it, against the store the game showed."""
    save = os.path.join(data_dir, SAVE_NAME)
    if not os.path.exists(save):
        return []
    proc = subprocess.run([save_read, save], capture_output=True, text=True, timeout=60)
    if proc.returncode != 0:
        return [f"the save cannot be read: {proc.stderr.strip()}"]
    read = json.loads(proc.stdout)
    faults = ["the save ends inside its record"] if read["ranOut"] else []
    return faults + invariants.save_faults(read["size"], SAVE_MINIMUM, shown, read["data"])


class Game:
    """One game process driven line by line; every line fed is also written to the script."""

    def __init__(self, klondike, seed, data_dir, script_path, log_path):
        self.script = open(script_path, "w", encoding="utf-8")
        self.script.write(f"# seed {seed}\n# now {NOW}\n"
                          f"# replay: monkey.py KLONDIKE --replay {os.path.basename(script_path)}\n")
        self.log = open(log_path, "w", encoding="utf-8")
        self.proc = subprocess.Popen(game_args(klondike, seed, data_dir), stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=self.log, text=True,
                                     bufsize=1)

    def step(self, line):
        self.script.write(line + "\ndump\n")
        self.script.flush()
        try:
            self.proc.stdin.write(line + "\ndump\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            pass
        answer = self.proc.stdout.readline()
        if not answer:
            raise Fault(f"the game ended (exit {self.proc.wait(timeout=60)}) after '{line}'")
        return json.loads(answer)

    def close(self):
        if self.proc.poll() is None:
            try:
                self.proc.stdin.write("quit\n")
                self.proc.stdin.close()
            except BrokenPipeError:
                pass
        code = self.proc.wait(timeout=60)
        self.script.close()
        self.log.close()
        return code


class Monkey:
    """Chooses the next events from the last dump: taps and drags aimed at cards, piles and
    buttons, keys, waits and trips to the background."""

    def __init__(self, rng):
        self.rng = rng
        self.bases = {}  # pile -> where its bottom card was last seen
        self.deal, self.played = None, 0

    def point(self, card, top):
        r = self.rng
        if top:
            return card["x"] + r.uniform(-40, 40), card["y"] + r.uniform(-60, 60)
        # A covered card shows only its upper edge.
        return card["x"] + r.uniform(-40, 40), card["y"] + r.uniform(50, 66)

    def anywhere(self):
        return self.rng.uniform(0, 720), self.rng.uniform(0, 1280)

    def card_spot(self, piles):
        cards = [(p, i) for p, pile in enumerate(piles) for i in range(len(pile))]
        if not cards:
            return self.anywhere()
        p, i = self.rng.choice(cards)
        return self.point(piles[p][i], i == len(piles[p]) - 1)

    def pile_spot(self, piles):
        p = self.rng.randrange(13)
        if piles[p]:
            return self.point(piles[p][-1], True)
        if p in self.bases:
            x, y = self.bases[p]
            return x + self.rng.uniform(-30, 30), y + self.rng.uniform(-40, 40)
        return self.rng.uniform(0, 720), self.rng.uniform(1000, 1200)  # the top row

    def stock_spot(self, piles):
        stock = piles[invariants.STOCK]
        if stock:
            return self.point(stock[-1], True)
        x, y = self.bases.get(invariants.STOCK, self.anywhere())
        return x + self.rng.uniform(-40, 40), y + self.rng.uniform(-60, 60)

    def learn(self, table):
        for p, pile in enumerate(table["piles"]):
            if pile and "x" in pile[0]:
                self.bases[p] = (pile[0]["x"], pile[0]["y"])

    def background(self):
        away = self.rng.choice([0.1, 1, 3, 10, 40])
        return ["background", f"wait {away}", "foreground"]

    def waiting(self):
        r = self.rng.random()
        if r < 0.7:
            return [f"frames {self.rng.randint(1, 12)}"]
        return [f"wait {self.rng.choice([0.5, 1, 2, 4, 65])}"]

    def press(self, dump):
        return [f"press {self.rng.choice(dump['buttons'])}"] if dump["buttons"] else self.waiting()

    def key(self):
        return [f"key {BACK_KEY if self.rng.random() < 0.8 else self.rng.randint(0, 200)}"]

    def tap(self, x, y):
        return [f"tap {x:.0f} {y:.0f}"]

    def drag(self, start, end):
        return [f"drag {start[0]:.0f} {start[1]:.0f} {end[0]:.0f} {end[1]:.0f} "
                f"{self.rng.randint(1, 12)}"]

    def table_events(self, dump):
        piles = dump["table"]["piles"]
        choices = [
            (30, lambda: self.tap(*self.card_spot(piles))),
            (10, lambda: self.tap(*self.stock_spot(piles))),
            (22, lambda: self.drag(self.card_spot(piles), self.pile_spot(piles))),
            (8, lambda: self.press(dump)),
            (5, lambda: self.tap(*self.anywhere())),
            (3, lambda: self.drag(self.anywhere(), self.anywhere())),
            (14, self.waiting),
            (3, self.key),
            (2, self.background),
        ]
        return self.pick(choices)

    def player_events(self, dump):
        """Plays the deal more than it pokes at it, so that deals get won and the win, its
        records and their dialogs are reached too."""
        piles = dump["table"]["piles"]
        choices = [
            (60, lambda: self.good_move(piles)),
            (15, lambda: self.tap(*self.playable_spot(piles))),
            (20, lambda: self.tap(*self.stock_spot(piles))),
            (10, lambda: self.press_if(dump, COLLECT_BUTTON)),
            (10, self.waiting),
            (5, lambda: self.drag(self.playable_spot(piles), self.pile_spot(piles))),
            (2, lambda: self.press_if(dump, HINT_BUTTON)),
            (2, lambda: self.press_if(dump, UNDO_BUTTON)),
            (1, self.background),
        ]
        return self.pick(choices)

    def good_move(self, piles):
        """A move a fair player would make, found from the piles alone: to a foundation first,
        then one that turns a card or plays the waste, else a draw."""
        tops = {p: piles[p][-1] for p in [*invariants.TABLEAU, invariants.WASTE] if piles[p]}
        to_foundation = [p for p, c in tops.items() if self.fits_foundation(c, piles)]
        if to_foundation:
            p = self.rng.choice(to_foundation)
            return self.tap(*self.point(piles[p][-1], True))
        moves = []
        for p in [*invariants.TABLEAU, invariants.WASTE]:
            if not piles[p]:
                continue
            i = len(piles[p]) - 1 if p == invariants.WASTE else \
                next(i for i, c in enumerate(piles[p]) if c["open"])
            if p != invariants.WASTE and i == 0 and piles[p][0]["rank"] == 13:
                continue  # a king already at the bottom gains nothing
            for q in invariants.TABLEAU:
                if q != p and self.fits_tableau(piles[p][i], piles[q]):
                    moves.append((p, i, q))
        if not moves:
            return self.tap(*self.stock_spot(piles))
        p, i, q = self.rng.choice(moves)
        start = self.point(piles[p][i], i == len(piles[p]) - 1)
        if not piles[q]:
            return self.tap(*start)  # a king finds the empty pile by itself
        return self.drag(start, (piles[q][-1]["x"], piles[q][-1]["y"]))

    @staticmethod
    def fits_foundation(card, piles):
        for f in invariants.FOUNDATIONS:
            top = piles[f][-1] if piles[f] else None
            if (top is None and card["rank"] == 1) or \
                    (top and top["suit"] == card["suit"] and top["rank"] == card["rank"] - 1):
                return True
        return False

    @staticmethod
    def fits_tableau(card, pile):
        if not pile:
            return card["rank"] == 13
        top = pile[-1]
        return top["open"] and top["rank"] == card["rank"] + 1 and \
            invariants.colour(top) != invariants.colour(card)

    def playable_spot(self, piles):
        """The waste's top card, or a tableau pile's top card or the head of its face-up run."""
        heaps = [p for p in [*invariants.TABLEAU, invariants.WASTE] if piles[p]]
        if not heaps:
            return self.anywhere()
        pile = piles[self.rng.choice(heaps)]
        if self.rng.random() < 0.5:
            return self.point(pile[-1], True)
        head = next(i for i, c in enumerate(pile) if c["open"])
        return self.point(pile[head], head == len(pile) - 1)

    def press_if(self, dump, name):
        return [f"press {name}"] if name in dump["buttons"] else self.waiting()

    def dialog_events(self, dump):
        piles = dump["table"]["piles"] if dump["table"] else []
        choices = [
            (45, lambda: self.press(dump)),
            (20, lambda: self.tap(*self.anywhere())),
            (8, lambda: self.tap(*self.card_spot(piles))),
            (4, lambda: self.drag(self.anywhere(), self.anywhere())),
            (12, self.waiting),
            (8, self.key),
            (3, self.background),
        ]
        return self.pick(choices)

    def pick(self, choices):
        total = sum(w for w, _ in choices)
        r = self.rng.uniform(0, total)
        for weight, make in choices:
            r -= weight
            if r <= 0:
                return make()
        return choices[-1][1]()

    def next_events(self, dump):
        if dump["table"]:
            self.learn(dump["table"])
        if dump["table"] and dump["table"]["dealRecord"] != self.deal:
            self.deal = dump["table"]["dealRecord"]
            self.played = 0 if self.rng.random() < PLAYED_DEALS else PLAY_BUDGET
        if dump["table"] and len(dump["layers"]) == 1:
            # A played deal that stalls goes back to the poking that leads to the next deal.
            self.played += 1
            return self.player_events(dump) if self.played < PLAY_BUDGET else self.table_events(dump)
        return self.dialog_events(dump)


class Tally:
    """Events, deals begun and deals won, read from the dumps."""

    def __init__(self):
        self.events = self.deals = self.wins = 0
        self.last = None

    def count(self, dump):
        self.events += 1
        table = dump["table"]
        if table and self.last:
            if (table["dealRecord"] != self.last["dealRecord"]
                    or table["steps"] < self.last["steps"]):
                self.deals += 1
            if table["isGameOver"] and not self.last["isGameOver"]:
                self.wins += 1
        elif table:
            self.deals += 1
        self.last = table or self.last


def run(args):
    os.makedirs(args.out, exist_ok=True)
    script_path = os.path.join(args.out, f"monkey-{args.seed}.script")
    data_dir = tempfile.mkdtemp(prefix="monkey-data-")
    game = Game(args.klondike, args.seed, data_dir,
                script_path, os.path.join(args.out, f"monkey-{args.seed}.log"))
    monkey, tally = Monkey(random.Random(args.seed)), Tally()
    start = time.monotonic()
    faults, before, next_save = [], None, args.save_every
    try:
        queue = ["frames 2"]
        while tally.events < args.events and time.monotonic() - start < args.time_cap:
            dump = game.step(queue.pop(0))
            tally.count(dump)
            faults = invariants.dump_faults(before, dump)
            # An open dialog may hold changes it saves as it closes.
            if not faults and tally.events >= next_save and len(dump["layers"]) == 1:
                faults = check_save(args.save_read, data_dir, dump["data"])
                next_save = tally.events + args.save_every
            if faults:
                break
            before = dump
            if not queue:
                queue = monkey.next_events(dump)
        if not faults and before and len(before["layers"]) == 1:
            faults = check_save(args.save_read, data_dir, before["data"])
    except Fault as fault:
        faults = [str(fault)]
    code = game.close()
    if not faults and code != 0:
        faults = [f"the game exited with {code}"]
    seconds = time.monotonic() - start
    print(f"monkey seed {args.seed}: {tally.events} events, {tally.deals} deals, "
          f"{tally.wins} won, {seconds:.1f} s")
    if faults:
        print(f"FAULT after event {tally.events}: " + "; ".join(faults), file=sys.stderr)
        print(f"the events fed are in {script_path}; copy it into tests/monkey/regressions/",
              file=sys.stderr)
        return 1
    shutil.rmtree(data_dir, ignore_errors=True)
    return 0


def script_header(path):
    header = {"seed": "1", "now": NOW}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#"):
                break
            words = line[1:].strip().split(" ", 1)
            if len(words) == 2 and words[0] in header:
                header[words[0]] = words[1]
    return header


def replay(klondike, save_read, path):
    """Faults of one recorded script run again on an empty store."""
    header = script_header(path)
    with open(path, encoding="utf-8") as f:
        events = [line.strip() for line in f
                  if line.strip() and not line.startswith("#") and line.strip() != "dump"]
    with tempfile.TemporaryDirectory() as data_dir:
        proc = subprocess.run(game_args(klondike, header["seed"], data_dir, path, header["now"]),
                              capture_output=True, text=True, timeout=1800)
        if proc.returncode != 0:
            return [f"the game exited with {proc.returncode}: {proc.stderr[-500:]}"]
        dumps = [json.loads(line) for line in proc.stdout.splitlines() if line.strip()]
        faults, before = [], None
        for event, dump in zip(events, dumps):
            faults += [f"after '{event}': {f}" for f in invariants.dump_faults(before, dump)]
            before = dump
        if before and len(before["layers"]) == 1:
            faults += check_save(save_read, data_dir, before["data"])
        return faults


def replay_all(klondike, save_read, paths):
    scripts = []
    for path in paths:
        if os.path.isdir(path):
            scripts += sorted(os.path.join(path, n) for n in os.listdir(path) if n.endswith(".script"))
        else:
            scripts.append(path)
    failed = 0
    for script in scripts:
        faults = replay(klondike, save_read, script)
        print(f"{os.path.basename(script)}: {'; '.join(faults) if faults else 'ok'}")
        failed += bool(faults)
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("klondike")
    parser.add_argument("--save-read", required=True, metavar="TOOL")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--events", type=int, default=20000)
    parser.add_argument("--time-cap", type=float, default=float("inf"), help="seconds")
    parser.add_argument("--save-every", type=int, default=500, help="events between save checks")
    parser.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "monkey"))
    parser.add_argument("--replay", nargs="+", metavar="SCRIPT")
    args = parser.parse_args()
    if args.replay:
        return replay_all(args.klondike, args.save_read, args.replay)
    return run(args)


if __name__ == "__main__":
    sys.exit(main())
