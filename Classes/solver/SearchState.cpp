// The search's position from the table value, its moves in place and its incremental key.
#include "solver/SearchState.h"

#include <cassert>
#include <cstddef>

namespace solver {

using namespace table;

namespace {

// A random number for each card face down or up at each height of a pile: a pile's hash is the
// sum of those of its cards, so a card put on or taken off changes it by one term.
using CardCodes = std::array<std::array<std::array<uint64_t, 2>, DECK_SIZE>, SearchState::MAX_PILE>;
constexpr CardCodes makeCardCodes() {
    CardCodes codes{};
    uint64_t x = 0x9e3779b97f4a7c15ULL;
    for (auto& height : codes) {
        for (auto& card : height) {
            for (uint64_t& code : card) code = mix64(x += 0x9e3779b97f4a7c15ULL);
        }
    }
    return codes;
}
constexpr CardCodes CARD_CODES = makeCardCodes();

// The cards of a suit from the ace up to each height.
using SuitCards = std::array<std::array<uint64_t, RANK_KING + 1>, SUIT_COUNT>;
constexpr SuitCards makeSuitCards() {
    SuitCards cards{};
    for (int suit = 0; suit < SUIT_COUNT; ++suit) {
        for (int height = 1; height <= RANK_KING; ++height) {
            cards[suit][height] = cards[suit][height - 1] | bitOf(cardOf({height, suit}));
        }
    }
    return cards;
}
constexpr SuitCards SUIT_CARDS = makeSuitCards();

uint64_t codeOf(int height, Card c, bool open) {
    return CARD_CODES[static_cast<size_t>(height)][c][open ? 1 : 0];
}

}  // namespace

SearchState::SearchState(const TableState& t, PlayRules rules) : rules_(rules) {
    suitOnPile.fill(-1);
    pileOf.fill(NOWHERE);
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const table::Pile& from = t.piles[p];
        Pile& to = tableau[p];
        assert(from.size() <= MAX_PILE);
        while (to.hidden < from.size() && !from[to.hidden].isOpen) ++to.hidden;
        for (const TableCard& c : from) {
            assert(c.isOpen || to.size < to.hidden);
            to.cards[to.size] = cardOf(c.card);
            pileOf[to.cards[to.size]] = static_cast<uint8_t>(p);
            indexOf[to.cards[to.size]] = to.size;
            pileHash[p] += codeOf(to.size, to.cards[to.size], to.size >= to.hidden);
            ++to.size;
        }
        hidden += to.hidden;
        tableauSum += mix64(pileHash[p]);
    }
    for (int f = FOUNDATION_FIRST; f <= FOUNDATION_LAST; ++f) {
        const table::Pile& pile = t.piles[f];
        if (pile.empty()) continue;
        const int suit = pile.front().card.suit;
        suitOnPile[f - FOUNDATION_FIRST] = static_cast<int8_t>(suit);
        heights[suit] = static_cast<uint8_t>(pile.size());
    }
    for (const TableCard& c : t.piles[WASTE]) stock[stockCount++] = cardOf(c.card);
    split = stockCount;
    const table::Pile& rest = t.piles[STOCK];
    for (auto c = rest.rbegin(); c != rest.rend(); ++c) stock[stockCount++] = cardOf(c->card);
    for (int i = 0; i < stockCount; ++i) stockMask |= bitOf(stock[i]);
    drawsLeft = t.drawsLeft;
    passesLeft = t.passesLeft;
}

int SearchState::foundationOf(int suit) const {
    for (int f = 0; f < SUIT_COUNT; ++f) {
        if (suitOnPile[f] == suit) return FOUNDATION_FIRST + f;
    }
    return -1;
}

int SearchState::firstEmptyFoundation() const {
    for (int f = 0; f < SUIT_COUNT; ++f) {
        if (suitOnPile[f] < 0) return FOUNDATION_FIRST + f;
    }
    return -1;
}

uint64_t SearchState::foundationCards() const {
    uint64_t cards = 0;
    for (int suit = 0; suit < SUIT_COUNT; ++suit) cards |= SUIT_CARDS[suit][heights[suit]];
    return cards;
}

uint64_t SearchState::key() const {
    uint64_t rest = 0;
    for (int suit = 0; suit < SUIT_COUNT; ++suit) {
        rest |= static_cast<uint64_t>(heights[suit]) << (suit * 4);
    }
    const bool splitMatters = rules_.draw == DrawMode::Three || rules_.passes == PassLimit::On;
    if (splitMatters) rest |= static_cast<uint64_t>(split) << 16;
    if (rules_.passes == PassLimit::On) {
        const int counter = rules_.draw == DrawMode::Three ? passesLeft : drawsLeft;
        rest |= static_cast<uint64_t>(static_cast<uint32_t>(counter)) << 32;
    }
    return mix64(tableauSum ^ mix64(rest));
}

void SearchState::push(int p, Card c) {
    Pile& pile = tableau[p];
    pileHash[p] += codeOf(pile.size, c, true);
    pileOf[c] = static_cast<uint8_t>(p);
    indexOf[c] = pile.size;
    pile.cards[pile.size++] = c;
}

Card SearchState::pop(int p) {
    Pile& pile = tableau[p];
    const Card c = pile.cards[--pile.size];
    pileHash[p] -= codeOf(pile.size, c, true);
    pileOf[c] = NOWHERE;
    return c;
}

void SearchState::turn(int p, bool open) {
    Pile& pile = tableau[p];
    const int at = pile.size - 1;
    const Card c = pile.cards[at];
    pileHash[p] += codeOf(at, c, open) - codeOf(at, c, !open);
    pile.hidden = static_cast<uint8_t>(open ? at : at + 1);
    hidden += open ? -1 : 1;
}

SearchState::Undo SearchState::play(const SearchMove& m) {
    Undo u;
    u.stockBefore = {split, 0, drawsLeft, passesLeft};
    const int from = m.fromPile, to = m.toPile;
    if (isTableau(from)) tableauSum -= mix64(pileHash[from]);
    if (isTableau(to)) tableauSum -= mix64(pileHash[to]);

    std::array<Card, MAX_PILE> run;
    int n = 0;
    if (from == WASTE) {
        split = m.waste.wasteSize;
        drawsLeft = m.waste.drawsLeft;
        passesLeft = m.waste.passesLeft;
        run[n++] = stock[--split];
        for (int i = split; i + 1 < stockCount; ++i) stock[i] = stock[i + 1];
        --stockCount;
        stockMask &= ~bitOf(run[0]);
    } else if (isFoundation(from)) {
        const int suit = suitOn(from);
        run[n++] = cardOf({heights[suit]--, suit});
        if (heights[suit] == 0) {
            u.foundationSuit = static_cast<int8_t>(suit);
            suitOnPile[from - FOUNDATION_FIRST] = -1;
        }
    } else {
        n = m.count;
        for (int i = n - 1; i >= 0; --i) run[i] = pop(from);
        const Pile& left = tableau[from];
        if (!left.empty() && left.size == left.hidden) {
            turn(from, true);
            u.turned = true;
        }
    }
    if (isTableau(to)) {
        for (int i = 0; i < n; ++i) push(to, run[i]);
    } else {
        const int suit = pokerOf(run[0]).suit;
        if (heights[suit]++ == 0) suitOnPile[to - FOUNDATION_FIRST] = static_cast<int8_t>(suit);
    }

    if (isTableau(from)) tableauSum += mix64(pileHash[from]);
    if (isTableau(to)) tableauSum += mix64(pileHash[to]);
    return u;
}

void SearchState::undo(const SearchMove& m, const Undo& u) {
    const int from = m.fromPile, to = m.toPile;
    if (isTableau(from)) tableauSum -= mix64(pileHash[from]);
    if (isTableau(to)) tableauSum -= mix64(pileHash[to]);

    std::array<Card, MAX_PILE> run;
    const int n = isTableau(from) ? m.count : 1;
    if (isTableau(to)) {
        for (int i = n - 1; i >= 0; --i) run[i] = pop(to);
    } else {
        const int suit = suitOn(to);
        run[0] = cardOf({heights[suit]--, suit});
        if (heights[suit] == 0) suitOnPile[to - FOUNDATION_FIRST] = -1;
    }
    if (from == WASTE) {
        for (int i = stockCount; i > split; --i) stock[i] = stock[i - 1];
        stock[split++] = run[0];
        ++stockCount;
        stockMask |= bitOf(run[0]);
        split = u.stockBefore.wasteSize;
        drawsLeft = u.stockBefore.drawsLeft;
        passesLeft = u.stockBefore.passesLeft;
    } else if (isFoundation(from)) {
        const int suit = pokerOf(run[0]).suit;
        if (u.foundationSuit >= 0) suitOnPile[from - FOUNDATION_FIRST] = u.foundationSuit;
        ++heights[suit];
    } else {
        if (u.turned) turn(from, false);
        for (int i = 0; i < n; ++i) push(from, run[i]);
    }

    if (isTableau(from)) tableauSum += mix64(pileHash[from]);
    if (isTableau(to)) tableauSum += mix64(pileHash[to]);
}

}  // namespace solver
