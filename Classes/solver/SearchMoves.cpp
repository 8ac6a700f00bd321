// Generating and ordering the search's moves.
#include "solver/SearchMoves.h"

#include <algorithm>

#include "solver/PlaceFinder.h"
#include "solver/SeenPositions.h"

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

int16_t pressed(int priority, const WasteTop& top) {
    return static_cast<int16_t>(priority - std::min(top.presses, MAX_PRESS_PENALTY));
}

// The cards that could ever be wanted on `card` in the tableau, or on one of the cards under it
// on its foundation brought down again: every card two ranks lower or more, and the two one
// rank lower in the other colour. Asked of threes and higher only.
uint64_t wantersOf(Card card) {
    const int twoLower = (pokerOf(card).rank - 2) * SUIT_COUNT;  // the first card of that rank
    return ((uint64_t{1} << twoLower) - 1) | fitsOn(card);
}

constexpr uint64_t ALL_CARDS = (uint64_t{1} << DECK_SIZE) - 1;

class Generator {
  public:
    Generator(const SearchState& s, Pruning pruning, const ReachedTops& reached,
              std::vector<SearchMove>& out)
        : s(s),
          rules(s.rules()),
          pruning(pruning),
          places(s),
          reached(reached),
          reach(reached.last()),
          out(out) {
        const uint64_t up = s.foundationCards();
        const uint64_t stock = stockIsFree(rules) ? s.stockCards() : 0;
        inPlay = ALL_CARDS & ~up & ~stock;
        putDownLater = stock | up;
    }

    bool safeMove();
    void tableauMoves(int p);
    void wasteMoves();
    void foundationMoves();

  private:
    bool safe(Card card) const;
    bool coverExists(Card card) const;
    bool mayCover(Card c) const;
    bool nextMayComeDown(int suit) const;
    bool runMayMove(const SearchState::Pile& pile, int i) const;
    void add(int from, int to, int count, int priority, const WasteTop& top = {},
             bool emptiesPile = false) {
        out.push_back({static_cast<int8_t>(from), static_cast<int8_t>(to),
                       static_cast<int8_t>(count), emptiesPile, static_cast<int16_t>(priority),
                       top});
    }
    // Adds the move of the run to every tableau pile that takes its bottom card.
    template <typename Add>
    void toTableau(int from, Card bottom, Add addTo) const {
        unsigned piles = places.tableauFor(bottom);
        if (isTableau(from)) piles &= ~(1u << from);
        for (; piles != 0; piles &= piles - 1) addTo(__builtin_ctz(piles));
    }

    const SearchState& s;
    PlayRules rules;
    Pruning pruning;
    PlaceFinder places;
    const ReachedTops& reached;
    const std::vector<WasteTop>& reach;
    std::vector<SearchMove>& out;
    uint64_t inPlay = 0;  // cards not yet up that keep a card from being safe: see safe
    // Cards a move that leaves a duty may yet bring into the tableau: those of a free stock and
    // every foundation card.
    uint64_t putDownLater = 0;
};

// Whether the run from index i of the pile may move at all: from its lowest face-up card (it
// turns the card under it or empties the pile), or else only off a card that can then go up.
// A run moved off a face-up card onto that card's twin (same rank and colour) only trades which
// of the two lies open, which matters for going up alone.
bool Generator::runMayMove(const SearchState::Pile& pile, int i) const {
    if (i == pile.hidden || pruning == Pruning::Off) return true;
    const Card under = pile.cards[i - 1];
    return !(fitsOn(under) & bitOf(pile.cards[i])) || places.foundationFor(under) >= 0;
}

// A card that may go up and can never be wanted back in the tableau: no card that could lie on
// it there, or on the cards under it on its foundation, is still in play. In a free stock a
// card is as good as up: it can go up from there whenever its turn comes, and it never needs a
// card of the tableau to lie on unless a tableau card will lie on it in turn, which is one of
// those asked about. Twos are always safe: nothing that could lie on them needs to.
bool Generator::safe(Card card) const {
    return pokerOf(card).rank <= 2 || (inPlay & wantersOf(card)) == 0;
}

// Could anything cover the card once it lies on a tableau pile: a card one rank lower in the
// other colour. A move whose duty nothing could meet is not worth making.
bool Generator::coverExists(Card card) const {
    for (uint64_t covers = fitsOn(card); covers != 0; covers &= covers - 1) {
        if (mayCover(static_cast<Card>(__builtin_ctzll(covers)))) return true;
    }
    return false;
}

// The card could move onto another right now: at the bottom of a tableau run that may move, on
// top of a foundation that may come down, in a free stock or on the waste top that presses of the
// stock button reach.
bool Generator::mayCover(Card c) const {
    if (s.stockCards() & bitOf(c)) {
        if (stockIsFree(rules)) return true;
        int at = 0;
        while (s.stockCard(at) != c) ++at;
        return (reached.wasteSizes() >> (at + 1)) & 1;
    }
    const int p = s.tableauPileOf(c);
    if (p >= 0) {
        const SearchState::Pile& pile = s.pile(p);
        const int i = s.tableauIndexOf(c);
        return i >= pile.hidden && runMayMove(pile, i);
    }
    const PokerData card = pokerOf(c);
    return s.height(card.suit) == card.rank && !safe(c);
}

// The card under a suit's foundation top could come down after it: it is no safe card, and
// some tableau top takes it, or a card that would take it may yet be put down (see the duties).
bool Generator::nextMayComeDown(int suit) const {
    const int height = s.height(suit);
    if (height < 2) return false;
    const Card under = cardOf({height - 1, suit});
    if (safe(under)) return false;
    return places.tableauFor(under) != 0 || (putDownLater & hostsOf(under)) != 0;
}

void Generator::tableauMoves(int p) {
    const SearchState::Pile& pile = s.pile(p);
    const int n = pile.size;
    if (!pile.topOpen()) return;
    for (int i = pile.hidden; i < n; ++i) {
        const Card bottom = pile.cards[i];
        const int count = n - i;
        const bool turnsCard = i == pile.hidden && i > 0;
        if (count == 1) {
            const int f = places.foundationFor(bottom);
            if (f >= 0) add(p, f, 1, UP_FROM_TABLEAU + (turnsCard ? 5 : 0));
        }
        if (places.tableauFor(bottom) == 0 || !runMayMove(pile, i)) continue;
        int priority = turnsCard ? TURNS_CARD + pile.hidden : EMPTIES_PILE;
        if (i > pile.hidden) priority = TWIN_SWAP;
        toTableau(p, bottom, [&](int d) {
            // A king at the bottom of its pile gains nothing on another empty pile.
            if (i == 0 && s.pile(d).empty()) return;
            add(p, d, count, priority, {}, i == 0);
        });
    }
}

void Generator::wasteMoves() {
    for (const WasteTop& top : reach) {
        const Card card = s.wasteTop(top);
        const int f = places.foundationFor(card);
        if (f < 0 && places.tableauFor(card) == 0) continue;
        if (f >= 0) add(WASTE, f, 1, pressed(UP_FROM_WASTE, top), top);
        if (pruning == Pruning::On && stockIsFree(rules) && !coverExists(card)) continue;
        toTableau(WASTE, card,
                  [&](int d) { add(WASTE, d, 1, pressed(WASTE_TO_TABLEAU, top), top); });
    }
}

void Generator::foundationMoves() {
    for (int suit = 0; suit < SUIT_COUNT; ++suit) {
        const int height = s.height(suit);
        if (height == 0) continue;
        const Card card = cardOf({height, suit});
        const bool pointless = safe(card) || (!coverExists(card) && !nextMayComeDown(suit));
        if (pruning == Pruning::On && pointless) continue;
        const int f = s.foundationOf(suit);
        toTableau(f, card, [&](int d) { add(f, d, 1, FOUNDATION_DOWN); });
    }
}

// A safe card that goes up at once, without the search trying anything else first. From the
// waste only in draw-one play: there taking a card out of the waste never makes another one
// harder to reach, while in draw-three play it shifts which cards the draws turn up.
bool Generator::safeMove() {
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const SearchState::Pile& pile = s.pile(p);
        if (!pile.topOpen()) continue;
        const int f = places.foundationFor(pile.top());
        if (f >= 0 && safe(pile.top())) {
            add(p, f, 1, UP_FROM_TABLEAU);
            return true;
        }
    }
    if (rules.draw != DrawMode::One) return false;
    for (const WasteTop& top : reach) {
        // Without a pass limit every split reaches every other, so presses cost nothing; with
        // one they spend draws, and only the card already on top is free.
        if (top.presses > 0 && rules.passes == PassLimit::On) break;
        const Card card = s.wasteTop(top);
        const int f = places.foundationFor(card);
        if (f >= 0 && safe(card)) {
            add(WASTE, f, 1, UP_FROM_WASTE, top);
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

uint64_t keyWithDuty(uint64_t key, const SearchState& s, Duty duty) {
    if (duty.kind == Duty::Kind::None) return key;
    // The foundation by its suit, as the key counts foundations.
    int suit = duty.foundation < 0 ? -1 : s.suitOn(duty.foundation);
    if (suit < 0) suit = SUIT_COUNT;
    const uint64_t kind = static_cast<uint64_t>(duty.kind) << 3 | static_cast<uint64_t>(suit);
    // Kept beside the position's own key in the memory: a position under a duty is looked up
    // with its key free of it.
    return SeenPositions::near(key, mix64(key ^ mix64(s.pileKey(duty.pile) ^ kind)));
}

void searchMoves(const SearchState& s, Duty duty, Pruning pruning, ReachedTops& reach,
                 std::vector<SearchMove>& out) {
    const size_t first = out.size();
    reach.from(s.stockAt(), s.rules());
    Generator moves(s, pruning, reach, out);
    if (pruning == Pruning::On && duty.kind == Duty::Kind::None && moves.safeMove()) return;
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) moves.tableauMoves(p);
    moves.wasteMoves();
    moves.foundationMoves();
    const auto begin = out.begin() + static_cast<std::ptrdiff_t>(first);
    out.erase(std::remove_if(begin, out.end(),
                             [&](const SearchMove& m) { return !meets(m, duty, s.rules()); }),
              out.end());
    // Few moves: an insertion sort, stable, keeps them in the order found within a priority.
    for (size_t i = first + 1; i < out.size(); ++i) {
        const SearchMove m = out[i];
        size_t j = i;
        for (; j > first && out[j - 1].priority < m.priority; --j) out[j] = out[j - 1];
        out[j] = m;
    }
}

}  // namespace solver
