// The pile tops of a position turned round: for each card, the piles that take it.
#include "solver/PlaceFinder.h"

#include <cstddef>

namespace solver {

using namespace table;

PlaceFinder::PlaceFinder(const SearchState& s) {
    foundation.fill(-1);
    int firstEmpty = -1;
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const SearchState::Pile& pile = s.pile(p);
        if (pile.empty()) {
            if (firstEmpty < 0) firstEmpty = p;
            continue;
        }
        if (!pile.topOpen()) continue;
        for (uint64_t fits = fitsOn(pile.top()); fits != 0; fits &= fits - 1) {
            tableau[static_cast<size_t>(__builtin_ctzll(fits))] |= 1u << p;
        }
    }
    if (firstEmpty >= 0) {
        for (int suit = 0; suit < SUIT_COUNT; ++suit) {
            tableau[cardOf({RANK_KING, suit})] |= 1u << firstEmpty;
        }
    }
    const int firstEmptyFoundation = s.firstEmptyFoundation();
    for (int suit = 0; suit < SUIT_COUNT; ++suit) {
        const int height = s.height(suit);
        if (height == 0) {
            if (firstEmptyFoundation >= 0) {
                foundation[cardOf({RANK_ACE, suit})] = static_cast<int8_t>(firstEmptyFoundation);
            }
            continue;
        }
        const int next = upOn(cardOf({height, suit}));
        if (next >= 0)
            foundation[static_cast<size_t>(next)] = static_cast<int8_t>(s.foundationOf(suit));
    }
}

}  // namespace solver
