"""A seeded game played some way through the headless runner for the resume tests: draws, a
whole pass and a recycle of the stock, tableau and foundation moves and an undo, each command
followed by a settled dump; and the comparison of a resumed table with the one it resumes."""
from greedy_player import GreedyPlayer, STOCK_BUTTONS

STOCK, WASTE = 12, 11
FOUNDATIONS = range(7, 11)
SETTLE = "wait 0.3"  # every flight over, so cards lie where they rest
TAP_STOCK = "tap %d %d" % STOCK_BUTTONS["portrait"]
UNDO = "press Button_5"
# Figures a resumed table must show as they were; "time" goes on and is compared apart.
SAME_FIELDS = ["gameModeID", "score", "steps", "drawsLeft", "passesLeft", "isGameOver",
               "isAutoCollecting", "autoCollectVisible", "undoEnabled", "moveSteps",
               "hintMoves", "dealRecord"]


def play_some_way(session, greedy_steps=14):
    """From the settled first table: greedy moves, the stock drawn through and recycled, more
    moves, an undo. Returns the commands and the dump after each one."""
    commands, dumps = [], []

    def run(command):
        session.send(command, SETTLE)
        commands.append(command)
        dumps.append(session.dump())
        return dumps[-1]["table"]

    table = session.dump()["table"]
    player = GreedyPlayer()
    for _ in range(greedy_steps):
        command = player.next_command(table)
        if command is None or command == "press Button_AutoCollect":
            break
        table = run(command)
    while table["piles"][STOCK]:
        table = run(TAP_STOCK)
    table = run(TAP_STOCK)  # the recycle
    for _ in range(4):
        command = GreedyPlayer().next_command(table)
        if command is None or command == "press Button_AutoCollect":
            break
        table = run(command)
    run(UNDO)
    return commands, dumps


def kinds_played(dumps):
    """Which kinds of step the dumps show: a recycle, a card on a foundation, an undo."""
    piles = [d["table"]["piles"] for d in dumps]
    recycled = any(not a[STOCK] and b[STOCK] for a, b in zip(piles, piles[1:]))
    founded = any(p[f] for p in piles for f in FOUNDATIONS)
    return {"recycle": recycled, "foundation": founded}


def differences(before, after, time_slack):
    """Field by field, what the resumed table shows differently from the one it resumes."""
    out = []
    a, b = before["table"], after["table"]
    if a["piles"] != b["piles"]:
        for p, (pa, pb) in enumerate(zip(a["piles"], b["piles"])):
            if pa != pb:
                out.append(f"pile {p}: {pa} became {pb}")
    out += [f"{k}: {a[k]} became {b[k]}" for k in SAME_FIELDS if a[k] != b[k]]
    if not a["time"] <= b["time"] <= a["time"] + time_slack:
        out.append(f"time: {a['time']} became {b['time']}")
    for k in ("statisticsData", "statisticsData1Card", "statisticsData3Card", "teachIndex"):
        if before["data"][k] != after["data"][k]:
            out.append(f"data {k}: {before['data'][k]} became {after['data'][k]}")
    return out
