"""A plain greedy Klondike player over the headless dump, for black-box tests that must win.

It reads the piles of a dump and answers the next script command: a card to a foundation,
a run that turns a card over or fills an empty column with a king, the waste onto a column,
else a stock tap. It gives up once a whole pass through the stock brings nothing new."""

TABLEAU = range(0, 7)
FOUNDATIONS = range(7, 11)
WASTE, STOCK = 11, 12
# Where an empty column's first card goes and where the stock is, on the right-handed table of
# each layout the dump names.
EMPTY_COLUMNS = {"portrait": [(55 + 101 * j, 940) for j in TABLEAU],
                 "landscape": [(125 + 150 * j, 488) for j in TABLEAU]}
STOCK_BUTTONS = {"portrait": (660, 1100), "landscape": (125, 640)}


def colour(card):
    return card["suit"] % 2


def fits_foundation(card, piles):
    for f in FOUNDATIONS:
        pile = piles[f]
        if not pile and card["rank"] == 1:
            return True
        if pile and pile[-1]["suit"] == card["suit"] and pile[-1]["rank"] + 1 == card["rank"]:
            return True
    return False


def fits_column(card, pile):
    if not pile:
        return card["rank"] == 13
    top = pile[-1]
    return top["open"] and top["rank"] == card["rank"] + 1 and colour(top) != colour(card)


def grip(card):
    """A point on the card that no card above it covers: its top edge strip."""
    return card["x"], card["y"] + 58


def spot(pile, j, layout):
    return (pile[-1]["x"], pile[-1]["y"] - 50) if pile else EMPTY_COLUMNS[layout][j]


class GreedyPlayer:
    def __init__(self):
        self.idle_draws = 0

    def next_command(self, table):
        """The next command for this table, or None when the player is stuck."""
        if table["autoCollectVisible"] and not table["isAutoCollecting"]:
            return "press Button_AutoCollect"
        piles = table["piles"]
        layout = table.get("layout", "portrait")
        command = self._productive_move(piles, layout)
        if command:
            self.idle_draws = 0
            return command
        if not piles[STOCK] and not piles[WASTE]:
            return None
        self.idle_draws += 1
        if self.idle_draws > len(piles[STOCK]) + len(piles[WASTE]) + 2:
            return None
        return "tap %d %d" % STOCK_BUTTONS[layout]

    def _productive_move(self, piles, layout):
        for i in list(TABLEAU) + [WASTE]:
            if piles[i] and piles[i][-1]["open"] and fits_foundation(piles[i][-1], piles):
                top = piles[i][-1]
                return "tap %d %d" % (top["x"], top["y"])
        for i in TABLEAU:
            pile = piles[i]
            base = next((k for k, c in enumerate(pile) if c["open"]), None)
            if base is None:
                continue
            card = pile[base]
            for j in TABLEAU:
                # A king already at the bottom gains nothing from moving to another column.
                if j != i and fits_column(card, piles[j]) and (base > 0 or piles[j]):
                    return "drag %d %d %d %d" % (grip(card) + spot(piles[j], j, layout))
        if piles[WASTE]:
            card = piles[WASTE][-1]
            for j in TABLEAU:
                if fits_column(card, piles[j]):
                    return "drag %d %d %d %d" % (grip(card) + spot(piles[j], j, layout))
        return None


def play_to_the_end(dump, play, budget):
    """Plays greedily until the deal is won or the player is stuck; `play(command)` carries one
    command out and answers the dump after it. Returns the last dump."""
    player = GreedyPlayer()
    for _ in range(budget):
        if dump["table"]["isGameOver"]:
            break
        command = player.next_command(dump["table"])
        if command is None:
            break
        dump = play(command)
    return dump
