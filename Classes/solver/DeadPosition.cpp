// The least set of events that play could bring about, grown until nothing more follows.
#include "solver/DeadPosition.h"

#include <array>

#include "solver/PlaceFinder.h"

namespace solver {

using namespace table;

namespace {

constexpr uint64_t cardsOfRank(int rank) {
    uint64_t m = 0;
    for (int suit = 0; suit < SUIT_COUNT; ++suit) m |= bitOf(cardOf({rank, suit}));
    return m;
}
constexpr uint64_t ACES = cardsOfRank(RANK_ACE);
constexpr uint64_t KINGS = cardsOfRank(RANK_KING);

template <class F>
void forEachCard(uint64_t cards, F f) {
    for (; cards != 0; cards &= cards - 1) f(static_cast<Card>(__builtin_ctzll(cards)));
}

}  // namespace

// A tableau card becomes the top of its pile only once the card lying on it has been taken off.
// A face-up card comes off the card under it as the bottom of a run put on a card that takes
// it (in the stock, on a foundation, or uncovered in the tableau), a king onto an empty pile, or
// up once uncovered and its card below in the suit is up; a face-down card the same ways, once
// uncovered. A card goes up once uncovered (or from the stock) and its card below is up. Each
// real play follows these rules, so all it can do lies within what they give. The sets are kept
// one bit per card and grown a round at a time, each card's consequences taken once, as it joins.
bool isDead(const SearchState& s) {
    const uint64_t stock = s.stockCards();
    const uint64_t inReach = stock | s.foundationCards();
    uint64_t tableau = 0, faceUp = 0, tops = 0, bottoms = 0;
    std::array<int8_t, DECK_SIZE> under{};  // the card a tableau card lies on, or -1
    bool emptyPile = false;
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const SearchState::Pile& pile = s.pile(p);
        if (pile.empty()) {
            emptyPile = true;
            continue;
        }
        bottoms |= bitOf(pile.cards[0]);
        tops |= bitOf(pile.top());
        for (int i = 0; i < pile.size; ++i) {
            tableau |= bitOf(pile.cards[i]);
            if (i >= pile.hidden) faceUp |= bitOf(pile.cards[i]);
            under[pile.cards[i]] = static_cast<int8_t>(i > 0 ? pile.cards[i - 1] : -1);
        }
    }
    const uint64_t present = inReach | tableau;

    uint64_t up = 0;         // cards some play could put up
    uint64_t next = ACES;    // cards whose card below in the suit could be up
    uint64_t freed = 0;      // tableau cards some play could take off the card under them
    uint64_t uncovered = 0;  // tableau cards some play could make the top of their pile
    uint64_t placed = 0;     // cards that could lie on a card in reach or uncovered
    auto putUp = [&](uint64_t cards) {
        up |= cards;
        forEachCard(cards, [&](Card c) {
            if (upOn(c) >= 0) next |= bitOf(static_cast<Card>(upOn(c)));
        });
    };
    auto hostsAt = [&](uint64_t hosts) {
        forEachCard(hosts, [&](Card c) { placed |= fitsOn(c); });
    };
    auto uncover = [&](uint64_t cards) {
        uncovered |= cards;
        hostsAt(cards);
    };
    putUp(s.foundationCards());
    hostsAt(inReach);
    uncover(tops);
    for (;;) {
        if ((present & ~up) == 0) return false;
        const uint64_t kings = emptyPile || (freed & bottoms) != 0 ? KINGS : 0;
        const uint64_t goUp = (stock | (tableau & uncovered)) & next & ~up;
        const uint64_t comeOff =
            ((goUp & tableau) | ((placed | kings) & tableau & (faceUp | uncovered))) & ~freed;
        if ((goUp | comeOff) == 0) return true;
        putUp(goUp);
        freed |= comeOff;
        uint64_t bared = 0;
        forEachCard(comeOff, [&](Card c) {
            if (under[c] >= 0) bared |= bitOf(static_cast<Card>(under[c]));
        });
        uncover(bared & ~uncovered);
    }
}

}  // namespace solver
