// Walking the split of the stock and waste through presses of the stock button, with the same
// counters and refusals as the button itself.
#include "solver/StockReach.h"

#include <algorithm>
#include <cstdint>

namespace solver {

using namespace table;

namespace {

// With limited passes on, the counter of the draw mode refuses draws and recycles alike.
bool refused(const WasteTop& at, PlayRules rules) {
    if (rules.passes == PassLimit::Off) return false;
    return (rules.draw == DrawMode::Three ? at.passesLeft : at.drawsLeft) < 1;
}

}  // namespace

void reachableWasteTops(StockAt start, PlayRules rules, std::vector<WasteTop>& out) {
    out.clear();
    const int cards = start.cards;
    const int perDraw = rules.draw == DrawMode::Three ? 3 : 1;
    WasteTop at{start.wasteSize, 0, start.drawsLeft, start.passesLeft};
    uint64_t seen = uint64_t{1} << at.wasteSize;
    if (at.wasteSize > 0) out.push_back(at);
    bool recycled = false;
    while (cards > 0 && !refused(at, rules)) {
        if (at.wasteSize < cards) {
            ++at.presses;
            at.drawsLeft -= 1;
            at.wasteSize = std::min(cards, at.wasteSize + perDraw);
            if (rules.draw == DrawMode::Three && at.wasteSize == cards) at.passesLeft -= 1;
            const uint64_t bit = uint64_t{1} << at.wasteSize;
            if (!(seen & bit)) out.push_back(at);
            seen |= bit;
        } else if (!recycled) {
            ++at.presses;
            at.wasteSize = 0;
            recycled = true;
        } else {
            break;
        }
    }
}

}  // namespace solver
