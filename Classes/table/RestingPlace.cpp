// The resting places of the cards, worked out from the piles as they stand.
#include "table/RestingPlace.h"

#include <algorithm>
#include <cmath>

namespace table {

namespace {

// How far below the first card of a tableau pile the first `count` steps of its fan reach.
int fanDepth(const Pile& cards, int count) {
    int depth = 0;
    for (int j = 0; j < count; ++j) depth += cards[j].isOpen ? MOVE_FAN : DEAL_FAN;
    return depth;
}

}  // namespace

RestingPlace restingPlaceAt(const TableState& t, const PileSpots& layout, int pile, int index) {
    const Pile& cards = t.piles[pile];
    RestingPlace rest{spot(layout, pile), index, cards[index].isOpen};
    if (isTableau(pile)) {
        const int depth = fanDepth(cards, index);
        const int whole = fanDepth(cards, static_cast<int>(cards.size()) - 1);
        const int room = std::max(0, layout[pile][1] - LOWEST_CENTRE);
        // A pile that fits keeps its spacing exactly, so portrait piles never change.
        rest.position.y -= static_cast<float>(
            whole <= room
                ? depth
                : static_cast<int>(std::lround(static_cast<double>(depth) * room / whole)));
    } else if (pile == WASTE) {
        const int fromTop = static_cast<int>(cards.size()) - 1 - index;
        rest.position.x -= static_cast<float>(WASTE_FAN * std::min(fromTop, 2));
    }
    return rest;
}

RestingPlace restingPlace(const TableState& t, const PileSpots& layout, PokerData card) {
    for (int p = 0; p < PILE_COUNT; ++p) {
        const Pile& cards = t.piles[p];
        for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
            if (cards[i].card == card) return restingPlaceAt(t, layout, p, i);
        }
    }
    return {};
}

std::vector<engine::Vec2> landingSpots(const TableState& t, const PileSpots& layout, int from,
                                       int to, int count) {
    TableState after = t;
    Pile& src = after.piles[from];
    Pile& dest = after.piles[to];
    count = std::clamp(count, 0, static_cast<int>(src.size()));
    const int first = static_cast<int>(dest.size());
    for (auto it = src.end() - count; it != src.end(); ++it) dest.push_back({it->card, true});
    src.erase(src.end() - count, src.end());
    std::vector<engine::Vec2> spots;
    for (int i = 0; i < count; ++i)
        spots.push_back(restingPlaceAt(after, layout, to, first + i).position);
    return spots;
}

}  // namespace table
