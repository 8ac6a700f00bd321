// The waste cards that presses of the stock button can bring to the top, each with the fewest
// presses, found on the split of one card order instead of card by card.
#pragma once

#include <cstdint>
#include <vector>

#include "table/TableState.h"

namespace solver {

// Draws and recycles never reorder the stock and waste: read waste bottom first, then stock top
// first, the cards keep one order, and the presses only move the split between the two piles.
// So a split and the two counters are all there is to where the stock button has got to.
struct StockAt {
    int wasteSize = 0;  // cards of the order on the waste
    int cards = 0;      // cards in the stock and waste
    int drawsLeft = 0;
    int passesLeft = 0;

    bool operator==(const StockAt&) const = default;
};

// A split the button reaches, with the presses from the position to it.
struct WasteTop {
    int wasteSize = 0;  // cards in the waste; the reached card is its top
    int presses = 0;    // stock button presses from the position: draws and recycles
    int drawsLeft = 0;
    int passesLeft = 0;

    bool operator==(const WasteTop&) const = default;
};

// Every split with a card on the waste that the stock button reaches, the present one (no
// presses) included, in order of presses and each at its first reaching, within the
// limited-passes counters. Two passes cover all: after a recycle the splits repeat.
void reachableWasteTops(StockAt at, table::PlayRules rules, std::vector<WasteTop>& out);

// The same, kept while the stock stays as it is: most moves leave it alone, so the search asks
// about one split again and again.
class ReachedTops {
  public:
    const std::vector<WasteTop>& from(StockAt at, table::PlayRules rules) {
        if (!known || !(at == this->at) || !(rules == this->rules)) {
            reachableWasteTops(at, rules, tops);
            sizes = 0;
            for (const WasteTop& top : tops) sizes |= uint64_t{1} << top.wasteSize;
            this->at = at;
            this->rules = rules;
            known = true;
        }
        return tops;
    }
    // The splits last asked for, and their waste sizes, one bit each.
    const std::vector<WasteTop>& last() const { return tops; }
    uint64_t wasteSizes() const { return sizes; }

  private:
    bool known = false;
    StockAt at;
    table::PlayRules rules;
    std::vector<WasteTop> tops;
    uint64_t sizes = 0;
};

}  // namespace solver
