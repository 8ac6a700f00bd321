// The least set of events that play could bring about, grown until nothing more follows.
#include "solver/DeadPosition.h"

#include <array>

#include "solver/PlaceFinder.h"

namespace solver {

using namespace table;

namespace {

// What the position's play could ever do, one bit per card.
struct Possible {
    uint64_t uncovered = 0;  // a tableau card some play could make the top of its pile
    uint64_t freed = 0;      // a tableau card some play could take off the card under it
    uint64_t up = 0;         // a card some play could put up
};

}  // namespace

// A tableau card becomes the top of its pile only once the card lying on it has been taken off.
// A face-up card comes off the card under it as the bottom of a run put on a card that takes
// it (in the stock, on a foundation, or uncovered in the tableau), a king onto an empty pile, or
// up once uncovered and its card below in the suit is up; a face-down card the same ways, once
// uncovered. A card goes up once uncovered (or from the stock) and its card below is up. Each
// real play follows these rules, so all it can do lies within what they give.
bool isDead(const SearchState& s) {
    const uint64_t stock = s.stockCards();
    const uint64_t inReach = stock | s.foundationCards();
    uint64_t present = inReach;
    uint64_t bottoms = 0;  // a pile empties when its bottom card is freed
    std::array<uint64_t, TABLEAU_LAST + 1> cardsOf{};
    bool emptyPile = false;
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const SearchState::Pile& pile = s.pile(p);
        if (pile.empty()) emptyPile = true;
        if (!pile.empty()) bottoms |= bitOf(pile.cards[0]);
        for (int i = 0; i < pile.size; ++i) cardsOf[p] |= bitOf(pile.cards[i]);
        present |= cardsOf[p];
    }
    Possible can;
    can.up = s.foundationCards();
    auto upNext = [&](Card c) {
        return pokerOf(c).rank == RANK_ACE || (can.up & bitOf(static_cast<Card>(c - SUIT_COUNT)));
    };
    for (bool grew = true; grew;) {
        const Possible before = can;
        const bool kingsHaveRoom = emptyPile || (can.freed & bottoms) != 0;
        for (uint64_t rest = stock & ~can.up; rest != 0; rest &= rest - 1) {
            const Card c = static_cast<Card>(__builtin_ctzll(rest));
            if (upNext(c)) can.up |= bitOf(c);
        }
        for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
            // A pile whose every card can go up has every card uncovered and freed already.
            if ((cardsOf[p] & ~can.up) == 0) continue;
            const SearchState::Pile& pile = s.pile(p);
            for (int i = pile.size - 1; i >= 0; --i) {
                const Card c = pile.cards[i];
                const bool uncovered =
                    i == pile.size - 1 || (can.freed & bitOf(pile.cards[i + 1])) != 0;
                const bool goesUp = uncovered && upNext(c);
                const bool onto = (pokerOf(c).rank == RANK_KING && kingsHaveRoom) ||
                                  (hostsOf(c) & (inReach | can.uncovered)) != 0;
                const bool freed = goesUp || (onto && (i >= pile.hidden || uncovered));
                if (uncovered) can.uncovered |= bitOf(c);
                if (freed) can.freed |= bitOf(c);
                if (goesUp) can.up |= bitOf(c);
            }
        }
        if ((present & ~can.up) == 0) return false;
        grew =
            can.up != before.up || can.freed != before.freed || can.uncovered != before.uncovered;
    }
    return true;
}

}  // namespace solver
