// The search's own position: the table value cut down to what the search asks of it, in arrays
// of fixed size, changed in place by a move and changed back by its undo, its key kept up to
// date move by move. The table value stays the game's; a search converts it once, at its root.
#pragma once

#include <array>
#include <cstdint>

#include "solver/StockReach.h"
#include "table/TableState.h"

namespace solver {

// A card in one byte: (rank - 1) x 4 + suit, so the four cards of a rank lie side by side.
using Card = uint8_t;
constexpr Card cardOf(PokerData c) {
    return static_cast<Card>((c.rank - 1) * SUIT_COUNT + c.suit);
}
constexpr PokerData pokerOf(Card c) {
    return {c / SUIT_COUNT + 1, c % SUIT_COUNT};
}
constexpr uint64_t bitOf(Card c) {
    return uint64_t{1} << c;
}

// A 64-bit mixer: every bit of the input moves about half the bits of the output.
constexpr uint64_t mix64(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// Presses of the stock button to bring a card to the top of the waste (only with `fromPile` the
// waste), then the player's move of the top `count` cards of `fromPile` to `toPile`.
struct SearchMove {
    int8_t fromPile = 0;
    int8_t toPile = 0;
    int8_t count = 0;
    bool emptiesPile = false;  // a run from the bottom of a tableau pile, turning nothing
    int16_t priority = 0;      // higher is tried first
    WasteTop waste;            // with fromPile the waste: where the stock button stops first
};

class SearchState {
  public:
    // Any pile of a table value fits, also one no play leads to.
    static constexpr int MAX_PILE = table::DECK_SIZE;

    struct Pile {
        std::array<Card, MAX_PILE> cards{};
        uint8_t size = 0;
        uint8_t hidden = 0;  // the first `hidden` cards lie face down, the rest face up

        bool empty() const { return size == 0; }
        bool topOpen() const { return size > hidden; }
        Card top() const { return cards[size - 1]; }
    };

    // What a move changed that the move itself does not tell.
    struct Undo {
        WasteTop stockBefore;  // the split and counters before the presses
        bool turned = false;   // the move turned up the card it uncovered
        int8_t foundationSuit = -1;
    };

    // Face-down tableau cards lie under the face-up ones, as in every table play leads to.
    SearchState(const table::TableState& t, table::PlayRules rules);

    // Plays a move the game accepts (the caller has checked it), and takes it back.
    Undo play(const SearchMove& m);
    void undo(const SearchMove& m, const Undo& u);

    // The same for positions that play alike: tableau piles hashed as a set (their order plays
    // no part) and foundations by the height of each suit (any ace may start any of them). The
    // stock and waste need only their split: their cards are those not elsewhere, in an order no
    // step changes. In draw-one play without a pass limit even the split is left out, since every
    // split reaches every other. The counters count only where they limit play.
    uint64_t key() const;
    // The hash of one tableau pile's cards, for the keys of positions under a duty.
    uint64_t pileKey(int p) const { return mix64(pileHash[p]); }

    table::PlayRules rules() const { return rules_; }
    const Pile& pile(int p) const { return tableau[p]; }
    // Where a card lies in the tableau: its pile, or -1 elsewhere, and its index there.
    int tableauPileOf(Card c) const { return pileOf[c] == NOWHERE ? -1 : pileOf[c]; }
    int tableauIndexOf(Card c) const { return indexOf[c]; }
    int height(int suit) const { return heights[suit]; }
    // The foundation pile holding the suit, or -1; the suit on a foundation pile, or -1.
    int foundationOf(int suit) const;
    int suitOn(int foundation) const { return suitOnPile[foundation - table::FOUNDATION_FIRST]; }
    int firstEmptyFoundation() const;
    int hiddenCards() const { return hidden; }

    // The stock and waste as one card order, the waste from its bottom, then the stock from its
    // top: presses of the button only move the split between the two.
    StockAt stockAt() const { return {split, stockCount, drawsLeft, passesLeft}; }
    Card stockCard(int i) const { return stock[i]; }
    Card wasteTop(const WasteTop& top) const { return stock[top.wasteSize - 1]; }
    uint64_t stockCards() const { return stockMask; }
    // The cards on the foundations.
    uint64_t foundationCards() const;

  private:
    void push(int p, Card c);
    Card pop(int p);
    void turn(int p, bool open);

    static constexpr uint8_t NOWHERE = 0xff;

    table::PlayRules rules_;
    std::array<Pile, table::TABLEAU_LAST + 1> tableau{};
    std::array<uint8_t, table::DECK_SIZE> pileOf{};
    std::array<uint8_t, table::DECK_SIZE> indexOf{};
    std::array<uint64_t, table::TABLEAU_LAST + 1> pileHash{};
    uint64_t tableauSum = 0;  // of the piles' mixed hashes
    std::array<uint8_t, SUIT_COUNT> heights{};
    std::array<int8_t, SUIT_COUNT> suitOnPile{};
    std::array<Card, table::DECK_SIZE> stock{};
    int stockCount = 0;
    int split = 0;  // cards of the order on the waste
    int drawsLeft = 0;
    int passesLeft = 0;
    uint64_t stockMask = 0;
    int hidden = 0;
};

}  // namespace solver
