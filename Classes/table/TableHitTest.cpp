// Picking under a touch and choosing a drop pile by overlap.
#include "table/TableHitTest.h"

namespace table {

std::optional<Pick> findPick(const TableState& t, engine::Vec2 touch,
                             const PositionOf& positionOf) {
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const Pile& pile = t.piles[p];
        const int size = static_cast<int>(pile.size());
        for (int i = size - 1; i >= 0 && pile[i].isOpen; --i) {
            if (checkTouchIn(positionOf(p, i), touch)) return Pick{p, size - i};
        }
    }
    for (int p = FOUNDATION_FIRST; p <= WASTE; ++p) {
        const int size = static_cast<int>(t.piles[p].size());
        if (size > 0 && checkTouchIn(positionOf(p, size - 1), touch)) return Pick{p, 1};
    }
    return std::nullopt;
}

namespace {

bool landsOn(const TableState& t, int to, PokerData bottom, int count, engine::Vec2 bottomAt,
             const PileSpots& listXY, const PositionOf& positionOf) {
    const int size = static_cast<int>(t.piles[to].size());
    const engine::Vec2 target = size == 0 ? spot(listXY, to) : positionOf(to, size - 1);
    return checkColl(bottomAt, target) && acceptsPick(t, to, bottom, count);
}

}  // namespace

int dropDestination(const TableState& t, Pick pick, engine::Vec2 bottomAt, const PileSpots& listXY,
                    const PositionOf& positionOf) {
    const Pile& from = t.piles[pick.fromPile];
    const PokerData bottom = from[from.size() - pick.count].card;
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        if (p != pick.fromPile && landsOn(t, p, bottom, pick.count, bottomAt, listXY, positionOf)) {
            return p;
        }
    }
    if (pick.count != 1) return -1;
    for (int f = FOUNDATION_FIRST; f <= FOUNDATION_LAST; ++f) {
        if (f != pick.fromPile && landsOn(t, f, bottom, 1, bottomAt, listXY, positionOf)) return f;
    }
    return -1;
}

}  // namespace table
