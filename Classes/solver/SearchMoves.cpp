// Generating, ordering and playing the search's moves.
#include "solver/SearchMoves.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "solver/PlaceFinder.h"
#include "table/TableRules.h"
#include "table/TableStep.h"

namespace solver {

using namespace table;

namespace {

// Move priorities, higher first. Turning face-down cards over is what wins deals; cards that
// need more presses of the stock button come later.
constexpr int UP_FROM_TABLEAU = 90;
constexpr int TWIN_SWAP = 80;  // it lets the card it leaves go up next
constexpr int TURNS_CARD = 70;
constexpr int UP_FROM_WASTE = 60;
constexpr int WASTE_TO_TABLEAU = 40;
constexpr int EMPTIES_PILE = 30;
constexpr int FOUNDATION_DOWN = 10;
constexpr int MAX_PRESS_PENALTY = 20;

bool stockIsFree(PlayRules rules) {
    return rules.draw == DrawMode::One && rules.passes == PassLimit::Off;
}

int pressPenalty(const WasteTop& top) {
    return std::min(top.presses, MAX_PRESS_PENALTY);
}

uint64_t bit(PokerData c) {
    return uint64_t{1} << cardIndex(c);
}

// The cards that could ever be wanted on `card` in the tableau, or on one of the cards under it
// on its foundation brought down again: every card two ranks lower or more, and the two one
// rank lower in the other colour.
uint64_t wantersOf(PokerData card) {
    uint64_t wanters = (uint64_t{1} << ((card.rank - 2) * SUIT_COUNT)) - 1;
    for (int suit = (card.suit + 1) % 2; suit < SUIT_COUNT; suit += 2) {
        wanters |= bit({card.rank - 1, suit});
    }
    return wanters;
}

class Generator {
  public:
    Generator(const TableState& t, PlayRules rules, Pruning pruning,
              const std::vector<WasteTop>& reach, std::vector<SearchMove>& out)
        : t(t), rules(rules), pruning(pruning), places(t), out(out) {
        findCovers(reach);
    }

    bool safeMove(const std::vector<WasteTop>& reach);
    bool safe(PokerData card) const;
    void tableauMoves(int p);
    void wasteMoves(const std::vector<WasteTop>& reach);
    void foundationMoves();

  private:
    void findCovers(const std::vector<WasteTop>& reach);
    bool coverExists(PokerData card) const;
    bool nextMayComeDown(const Pile& foundation) const;
    // The piles the card may go to, each confirmed by the game's own check.
    template <typename Add>
    void tableauDestinations(int from, PokerData bottom, int count, Add add) const;

    bool runMayMove(const Pile& pile, int i, int lowestOpen) const;

    const TableState& t;
    PlayRules rules;
    Pruning pruning;
    PlaceFinder places;
    std::vector<SearchMove>& out;
    uint64_t covers = 0;  // cards that could move onto another: see coverExists
    uint64_t inPlay = 0;  // cards not yet up that keep a card from being safe: see safe
    // Cards a move that leaves a duty may yet bring into the tableau: those of a free stock and
    // every foundation card.
    uint64_t putDownLater = 0;
};

// Whether the run from index i of the pile may move at all: from its lowest face-up card (it
// turns the card under it or empties the pile), or else only off a card that can then go up.
// A run moved off a face-up card onto that card's twin (same rank and colour) only trades which
// of the two lies open, which matters for going up alone.
bool Generator::runMayMove(const Pile& pile, int i, int lowestOpen) const {
    if (i == lowestOpen || pruning == Pruning::Off) return true;
    const PokerData under = pile[i - 1].card;
    return !checkKDow(pile[i].card, under) || places.foundationFor(under) >= 0;
}

int lowestOpenOf(const Pile& pile) {
    int i = 0;
    while (i < static_cast<int>(pile.size()) && !pile[i].isOpen) ++i;
    return i;
}

void Generator::findCovers(const std::vector<WasteTop>& reach) {
    const bool freeStock = stockIsFree(rules);
    for (int p = 0; p < PILE_COUNT; ++p) {
        if (isFoundation(p)) continue;
        for (const TableCard& c : t.piles[p]) {
            if (isTableau(p) || !freeStock) inPlay |= bit(c.card);
            if (!isTableau(p) && freeStock) covers |= bit(c.card);
        }
    }
    putDownLater = freeStock ? covers : 0;
    for (const WasteTop& top : reach) covers |= bit(wasteTopCard(t, top));
    for (int f = FOUNDATION_FIRST; f <= FOUNDATION_LAST; ++f) {
        const Pile& pile = t.piles[f];
        for (const TableCard& c : pile) putDownLater |= bit(c.card);
        if (!pile.empty() && !safe(pile.back().card)) covers |= bit(pile.back().card);
    }
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const Pile& pile = t.piles[p];
        const int lowestOpen = lowestOpenOf(pile);
        for (int i = lowestOpen; i < static_cast<int>(pile.size()); ++i) {
            if (runMayMove(pile, i, lowestOpen)) covers |= bit(pile[i].card);
        }
    }
}

// A card that may go up and can never be wanted back in the tableau: no card that could lie on
// it there, or on the cards under it on its foundation, is still in play. In a free stock a
// card is as good as up: it can go up from there whenever its turn comes, and it never needs a
// card of the tableau to lie on unless a tableau card will lie on it in turn, which is one of
// those asked about. Twos are always safe: nothing that could lie on them needs to.
bool Generator::safe(PokerData card) const {
    return card.rank <= 2 || (inPlay & wantersOf(card)) == 0;
}

// Could anything cover the card once it lies on a tableau pile: a card one rank lower in the
// other colour at the bottom of a tableau run that may move, on top of a foundation that may
// come down, in a free stock or on the waste top that presses of the stock button reach. A move
// whose duty nothing could meet is not worth making.
bool Generator::coverExists(PokerData card) const {
    if (card.rank == RANK_ACE) return false;
    for (int suit = (card.suit + 1) % 2; suit < SUIT_COUNT; suit += 2) {
        if (covers & (uint64_t{1} << cardIndex({card.rank - 1, suit}))) return true;
    }
    return false;
}

template <typename Add>
void Generator::tableauDestinations(int from, PokerData bottom, int count, Add add) const {
    unsigned piles = places.tableauFor(bottom);
    if (isTableau(from)) piles &= ~(1u << from);
    for (int d = TABLEAU_FIRST; piles != 0; ++d, piles >>= 1) {
        if (!(piles & 1)) continue;
        assert(acceptsPick(t, d, bottom, count));
        if (acceptsPick(t, d, bottom, count)) add(d);
    }
}

// The card under a foundation's top could come down after it: it is no safe card, and some
// tableau top takes it, or a card that would take it may yet be put down (see the duties).
bool Generator::nextMayComeDown(const Pile& foundation) const {
    if (foundation.size() < 2) return false;
    const PokerData top = foundation.back().card;
    const PokerData under = foundation[foundation.size() - 2].card;
    if (safe(under)) return false;
    if (places.tableauFor(under) != 0) return true;
    for (int suit = (top.suit + 1) % 2; suit < SUIT_COUNT; suit += 2) {
        if (putDownLater & bit({top.rank, suit})) return true;
    }
    return false;
}

void Generator::tableauMoves(int p) {
    const Pile& pile = t.piles[p];
    const int n = static_cast<int>(pile.size());
    const int lowestOpen = lowestOpenOf(pile);
    if (lowestOpen == n || !pile.back().isOpen) return;
    for (int i = lowestOpen; i < n; ++i) {
        const PokerData bottom = pile[i].card;
        const int count = n - i;
        const bool turnsCard = i == lowestOpen && i > 0;
        if (count == 1) {
            const int f = places.foundationFor(bottom);
            if (f >= 0) {
                out.push_back({p, f, 1, {}, UP_FROM_TABLEAU + (turnsCard ? 5 : 0)});
            }
        }
        if (!runMayMove(pile, i, lowestOpen)) continue;
        int priority = turnsCard ? TURNS_CARD + lowestOpen : EMPTIES_PILE;
        if (i > lowestOpen) priority = TWIN_SWAP;
        tableauDestinations(p, bottom, count, [&](int d) {
            // A king at the bottom of its pile gains nothing on another empty pile.
            if (i == 0 && t.piles[d].empty()) return;
            out.push_back({p, d, count, {}, priority, i == 0});
        });
    }
}

void Generator::wasteMoves(const std::vector<WasteTop>& reach) {
    for (const WasteTop& top : reach) {
        const PokerData card = wasteTopCard(t, top);
        const int f = places.foundationFor(card);
        if (f >= 0) out.push_back({WASTE, f, 1, top, UP_FROM_WASTE - pressPenalty(top)});
        if (pruning == Pruning::On && stockIsFree(rules) && !coverExists(card)) continue;
        tableauDestinations(WASTE, card, 1, [&](int d) {
            out.push_back({WASTE, d, 1, top, WASTE_TO_TABLEAU - pressPenalty(top)});
        });
    }
}

void Generator::foundationMoves() {
    for (int f = FOUNDATION_FIRST; f <= FOUNDATION_LAST; ++f) {
        const Pile& pile = t.piles[f];
        if (pile.empty()) continue;
        const PokerData card = pile.back().card;
        const bool pointless = safe(card) || (!coverExists(card) && !nextMayComeDown(pile));
        if (pruning == Pruning::On && pointless) continue;
        tableauDestinations(f, card, 1, [&](int d) {
            out.push_back({f, d, 1, {}, FOUNDATION_DOWN});
        });
    }
}

// A safe card that goes up at once, without the search trying anything else first. From the
// waste only in draw-one play: there taking a card out of the waste never makes another one
// harder to reach, while in draw-three play it shifts which cards the draws turn up.
bool Generator::safeMove(const std::vector<WasteTop>& reach) {
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const Pile& pile = t.piles[p];
        if (pile.empty() || !pile.back().isOpen) continue;
        const PokerData card = pile.back().card;
        const int f = places.foundationFor(card);
        if (f >= 0 && safe(card)) {
            out.push_back({p, f, 1, {}, UP_FROM_TABLEAU});
            return true;
        }
    }
    if (rules.draw != DrawMode::One) return false;
    for (const WasteTop& top : reach) {
        // Without a pass limit every split reaches every other, so presses cost nothing; with
        // one they spend draws, and only the card already on top is free.
        if (top.presses > 0 && rules.passes == PassLimit::On) break;
        const PokerData card = wasteTopCard(t, top);
        const int f = places.foundationFor(card);
        if (f >= 0 && safe(card)) {
            out.push_back({WASTE, f, 1, top, UP_FROM_WASTE});
            return true;
        }
    }
    return false;
}

bool meets(const SearchMove& m, const Duty& duty, PlayRules rules) {
    switch (duty.kind) {
        case Duty::Kind::None:
            return true;
        case Duty::Kind::Cover:
        case Duty::Kind::Fill:
            return m.toPile == duty.pile;
        case Duty::Kind::CoverOrNextDown:
            return m.toPile == duty.pile || m.fromPile == duty.foundation ||
                   dutyAfter(m, rules, Pruning::On).kind != Duty::Kind::None;
    }
    return true;
}

}  // namespace

Duty dutyAfter(const SearchMove& move, PlayRules rules, Pruning pruning) {
    using Kind = Duty::Kind;
    if (pruning == Pruning::Off) return {};
    if (isTableau(move.toPile) && isFoundation(move.fromPile)) {
        return {Kind::CoverOrNextDown, move.toPile, move.fromPile};
    }
    if (isTableau(move.toPile) && move.fromPile == WASTE && stockIsFree(rules)) {
        return {Kind::Cover, move.toPile, -1};
    }
    if (isTableau(move.toPile) && isTableau(move.fromPile) && move.emptiesPile) {
        return {Kind::Fill, move.fromPile, -1};
    }
    return {};
}

void searchMoves(const TableState& t, PlayRules rules, Duty duty, Pruning pruning,
                 std::vector<WasteTop>& reach, std::vector<SearchMove>& out) {
    out.clear();
    reachableWasteTops(t, rules, reach);
    Generator moves(t, rules, pruning, reach, out);
    if (pruning == Pruning::On && duty.kind == Duty::Kind::None && moves.safeMove(reach)) return;
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) moves.tableauMoves(p);
    moves.wasteMoves(reach);
    moves.foundationMoves();
    std::erase_if(out, [&](const SearchMove& m) { return !meets(m, duty, rules); });
    std::stable_sort(out.begin(), out.end(), [](const SearchMove& a, const SearchMove& b) {
        return a.priority > b.priority;
    });
}

bool playSearchMove(TableState& t, const SearchMove& move, PlayRules rules) {
    if (move.fromPile == WASTE) pressTo(t, move.waste);
    const bool accepted =
        apply(t, Step::move(move.fromPile, move.toPile, move.count), rules).accepted;
    // The search never undoes; the records would only grow.
    t.moveSteps.clear();
    return accepted;
}

}  // namespace solver
