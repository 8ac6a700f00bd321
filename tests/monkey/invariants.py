"""What must hold after every event the monkey feeds: the checks read only `dump` objects."""

TABLEAU = range(0, 7)
FOUNDATIONS = range(7, 11)
WASTE = 11
STOCK = 12

# The store fields the save file leaves out: the running deal's figures and the clocks.
UNSAVED_FIELDS = {"curScore", "curTimeInGame", "curMoveStep", "onLineSecond", "timeBackGround"}
# Statistics arrays whose last element (the win rate) is recomputed, not stored.
RATE_CLOSED_FIELDS = {"statisticsData", "statisticsData1Card", "statisticsData3Card"}


def colour(card):
    return card["suit"] % 2  # suits of equal parity share a colour


def name(card):
    return f"{card['rank']}/{card['suit']}"


def deck_faults(piles):
    faults = []
    if len(piles) != 13:
        return [f"{len(piles)} piles instead of 13"]
    seen = {}
    for p, pile in enumerate(piles):
        for card in pile:
            key = (card["rank"], card["suit"])
            if not (1 <= key[0] <= 13 and 0 <= key[1] <= 3):
                faults.append(f"pile {p} holds a card that does not exist: {name(card)}")
            elif key in seen:
                faults.append(f"card {name(card)} lies in pile {seen[key]} and again in pile {p}")
            seen.setdefault(key, p)
    if len(seen) != 52 and not faults:
        faults.append(f"{52 - len(seen)} cards are missing from the table")
    return faults


def tableau_faults(p, pile):
    faults = []
    opened = [c["open"] for c in pile]
    first_open = opened.index(True) if True in opened else len(pile)
    if not all(opened[first_open:]):
        faults.append(f"tableau {p} has a face-down card above a face-up one")
    if pile and not pile[-1]["open"]:
        faults.append(f"tableau {p} shows a face-down top card")
    run = pile[first_open:]
    for lower, upper in zip(run, run[1:]):
        if upper["rank"] != lower["rank"] - 1 or colour(upper) == colour(lower):
            faults.append(f"tableau {p}: {name(upper)} lies on {name(lower)}")
    return faults


def foundation_faults(p, pile):
    faults = []
    for i, card in enumerate(pile):
        if card["rank"] != i + 1 or card["suit"] != pile[0]["suit"] or not card["open"]:
            faults.append(f"foundation {p} holds {name(card)} at height {i}")
            break
    return faults


def table_faults(table):
    """Everything wrong with one dump's table (an empty list when the table is sound)."""
    if table is None:
        return []
    piles = table["piles"]
    faults = deck_faults(piles)
    if len(piles) != 13:
        return faults
    for p in TABLEAU:
        faults += tableau_faults(p, piles[p])
    for p in FOUNDATIONS:
        faults += foundation_faults(p, piles[p])
    # Auto-collect turns up every stock card its search passes, on its way to the win.
    collecting = table.get("isAutoCollecting") or table.get("isGameOver")
    if any(c["open"] for c in piles[STOCK]) and not collecting:
        faults.append("the stock shows a face-up card")
    if any(not c["open"] for c in piles[WASTE]):
        faults.append("the waste holds a face-down card")
    if table["score"] < 0:
        faults.append(f"the score is negative: {table['score']}")
    return faults


def layer_faults(before, after):
    """A dialog shown twice, counted in `after` against `before` (the dump of the event before)."""
    faults = []
    for layer in sorted(set(after)):
        if after.count(layer) > 1 and after.count(layer) > before.count(layer):
            faults.append(f"{layer} is open {after.count(layer)} times")
    return faults


def dump_faults(before, after):
    """The checks run after every event; `before` is the previous dump or None."""
    faults = table_faults(after["table"])
    faults += layer_faults(before["layers"] if before else [], after["layers"])
    if after["data"].get("curScore", 0) < 0:
        faults.append(f"the store's score is negative: {after['data']['curScore']}")
    return faults


def saved_fields(data):
    """The part of a dump's "data" the save file carries and a restart could lose."""
    kept = {k: v for k, v in data.items() if k not in UNSAVED_FIELDS}
    for k in RATE_CLOSED_FIELDS & kept.keys():
        kept[k] = kept[k][:5]
    # The calendar claims a row for its month as it opens and saves it with the first daily
    # win; a row that holds no win is claimed the same way again after a restart.
    if "dailyData" in kept:
        kept["dailyData"] = [row for row in kept["dailyData"] if any(row[1:])]
    return kept


def save_faults(size, minimum, shown, loaded):
    """The save on disk against the store that wrote it, as a fresh process loads it."""
    faults = []
    if size < minimum:
        faults.append(f"the save is {size} bytes, shorter than a record ({minimum})")
    shown, loaded = saved_fields(shown), saved_fields(loaded)
    for key in sorted(shown.keys() | loaded.keys()):
        if shown.get(key) != loaded.get(key):
            faults.append(f"saved field {key} reads back as {loaded.get(key)!r}, "
                          f"the game held {shown.get(key)!r}")
    return faults
