#!/usr/bin/env python3
"""The monkey: the real game in headless mode fed seeded random events, checked after each one.

    monkey.py KLONDIKE --save-read TOOL [--seed N] [--events N [--small-events N]]
              [--time-cap S] [--out DIR]
    monkey.py KLONDIKE --save-read TOOL --replay SCRIPT_OR_FOLDER...

TOOL is the build's tests/monkey/monkey_save_read, which decodes a save as the game loads it.
Under the sanitizer test presets (KLONDIKE_TEST_SAMPLE=small) a run stops after --small-events.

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
from chooser import Monkey

NOW = "2025-12-20 10:00:00"
SAVE_NAME = "engine_poker_rms_db"
SAVE_MINIMUM = 1686  # the fixed rows of a record with every name empty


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
                          "# replay: monkey.py KLONDIKE --save-read TOOL --replay "
                          f"{os.path.basename(script_path)}\n")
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


class Tally:
    """Events, deals begun, deals won and the layers seen, read from the dumps."""

    def __init__(self):
        self.events = self.deals = self.wins = 0
        self.last = None
        self.layers = set()

    def count(self, dump):
        self.events += 1
        self.layers.update(dump["layers"])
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


def events_wanted(args):
    """The run's length: the sanitizer builds, many times slower, take the smaller sample."""
    small = os.environ.get("KLONDIKE_TEST_SAMPLE") == "small"
    return args.small_events if small and args.small_events is not None else args.events


def run(args):
    events = events_wanted(args)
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
        while tally.events < events and time.monotonic() - start < args.time_cap:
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
          f"{tally.wins} won, {seconds:.1f} s; layers seen: {' '.join(sorted(tally.layers))}")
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


def dumped_events(path):
    """For each `dump` of a script, the command just before it."""
    events, last = [], "the start"
    with open(path, encoding="utf-8") as f:
        for line in f:
            command = line.split("#", 1)[0].strip()
            if command == "dump":
                events.append(last)
            elif command:
                last = command
    return events


def replay(klondike, save_read, path):
    """Faults of one recorded script run again on an empty store."""
    header = script_header(path)
    events = dumped_events(path)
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
            scripts += sorted(os.path.join(path, n) for n in os.listdir(path)
                              if n.endswith(".script"))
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
    parser.add_argument("--small-events", type=int, help="events under KLONDIKE_TEST_SAMPLE=small")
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
