"""What the monkey feeds next, chosen from the last dump: taps and drags aimed at cards, piles
and buttons, keys, waits, trips to the background, and on some deals a fair player's moves."""
import invariants

BACK_KEY = 6
COLLECT_BUTTON, HINT_BUTTON, UNDO_BUTTON = "Button_open_card", "Button_4", "Button_5"
PLAYED_DEALS = 0.4  # the share of deals the monkey plays rather than pokes at
PLAY_BUDGET = 1500  # events of play given to one deal
TYPED = ["Ann", "Zoë", "Łukasz", "名前のプレーヤー", "🂡🂱 ace", "x" * 40, "a b", "Ωmega-ß"]


class Monkey:
    """Seeded by its random generator; `next_events(dump)` gives the script lines to feed."""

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
            (4, self.typing),
        ]
        return self.pick(choices)

    def typing(self):
        """What a player may type into a name field: plain, accented, wide, too long."""
        return [f"text {self.rng.choice(TYPED)}"]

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
            playing = self.played < PLAY_BUDGET
            return self.player_events(dump) if playing else self.table_events(dump)
        return self.dialog_events(dump)
