// Where each card could go on a position, worked out once per position so that move generation
// asks about a card in a step instead of trying every pile.
#pragma once

#include <array>
#include <cstdint>

#include "solver/SearchState.h"

namespace solver {

class PlaceFinder {
  public:
    explicit PlaceFinder(const SearchState& s);

    // Tableau piles whose top takes the card (as a single card or a run's bottom), one bit per
    // pile; of the empty piles only the first, which is as good as any other for a king.
    unsigned tableauFor(Card c) const { return tableau[c]; }
    // The foundation that takes the card (the first empty one for an ace), or -1.
    int foundationFor(Card c) const { return foundation[c]; }

  private:
    std::array<uint8_t, table::DECK_SIZE> tableau{};
    std::array<int8_t, table::DECK_SIZE> foundation{};
};

// The game's placement rules asked of every pair of cards once: the cards that may lie on a card
// in a tableau pile and those it may lie on (checkKDow), and the card that may go up on it on a
// foundation (checkAUp; -1 on a king).
struct RuleTables {
    std::array<uint64_t, table::DECK_SIZE> fitsOn{};
    std::array<uint64_t, table::DECK_SIZE> hostsOf{};
    std::array<int8_t, table::DECK_SIZE> upOn{};
};

constexpr RuleTables makeRuleTables() {
    RuleTables r{};
    for (int onto = 0; onto < table::DECK_SIZE; ++onto) {
        r.upOn[onto] = -1;
        for (int placed = 0; placed < table::DECK_SIZE; ++placed) {
            const PokerData p = pokerOf(static_cast<Card>(placed));
            const PokerData o = pokerOf(static_cast<Card>(onto));
            if (checkKDow(p, o)) {
                r.fitsOn[onto] |= uint64_t{1} << placed;
                r.hostsOf[placed] |= uint64_t{1} << onto;
            }
            if (checkAUp(p, o)) r.upOn[onto] = static_cast<int8_t>(placed);
        }
    }
    return r;
}
inline constexpr RuleTables RULE_TABLES = makeRuleTables();

inline uint64_t fitsOn(Card c) {
    return RULE_TABLES.fitsOn[c];
}
inline uint64_t hostsOf(Card c) {
    return RULE_TABLES.hostsOf[c];
}
inline int upOn(Card c) {
    return RULE_TABLES.upOn[c];
}

}  // namespace solver
