// Focus moves over the piles: Tab through every pile row by row, arrows within a row and between
// the rows, Up and Down also along the face-up cards of a tableau pile.
#include "play/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "table/RestingPlace.h"

namespace table {
namespace {

int topIndex(const TableState& t, int pile) {
    return static_cast<int>(t.piles[pile].size()) - 1;
}

Focus onTop(const TableState& t, int pile) {
    return {pile, topIndex(t, pile)};
}

// Every pile, the higher row first, each row from left to right as laid out.
std::vector<int> readingOrder(const PileSpots& layout) {
    std::vector<int> piles;
    for (int p = 0; p < PILE_COUNT; ++p) piles.push_back(p);
    std::sort(piles.begin(), piles.end(), [&layout](int a, int b) {
        if (layout[a][1] != layout[b][1]) return layout[a][1] > layout[b][1];
        return layout[a][0] < layout[b][0];
    });
    return piles;
}

// The pile of the other row nearest to `pile` across.
int nearestInOtherRow(const PileSpots& layout, int pile) {
    int best = -1;
    for (int p = 0; p < PILE_COUNT; ++p) {
        if (layout[p][1] == layout[pile][1]) continue;
        if (best < 0 ||
            std::abs(layout[p][0] - layout[pile][0]) < std::abs(layout[best][0] - layout[pile][0]))
            best = p;
    }
    return best;
}

// The neighbour in the same row, or the pile itself at the row's end.
int besideInRow(const PileSpots& layout, int pile, int direction) {
    int best = pile;
    for (int p = 0; p < PILE_COUNT; ++p) {
        const int dx = (layout[p][0] - layout[pile][0]) * direction;
        if (layout[p][1] != layout[pile][1] || dx <= 0) continue;
        if (best == pile || dx < (layout[best][0] - layout[pile][0]) * direction) best = p;
    }
    return best;
}

bool isOpenCard(const TableState& t, int pile, int index) {
    return index >= 0 && index <= topIndex(t, pile) && t.piles[pile][index].isOpen;
}

bool isTopRow(const PileSpots& layout, int pile) {
    return layout[pile][1] > layout[TABLEAU_FIRST][1];
}

}  // namespace

Focus firstFocus(const TableState& t) {
    return onTop(t, TABLEAU_FIRST);
}

Focus moveFocus(const TableState& t, const PileSpots& layout, Focus from, FocusMove move) {
    switch (move) {
        case FocusMove::Next:
        case FocusMove::Previous: {
            const std::vector<int> order = readingOrder(layout);
            const int at =
                static_cast<int>(std::find(order.begin(), order.end(), from.pile) - order.begin());
            const int step = move == FocusMove::Next ? 1 : PILE_COUNT - 1;
            return onTop(t, order[static_cast<size_t>((at + step) % PILE_COUNT)]);
        }
        case FocusMove::Left:
        case FocusMove::Right:
            return onTop(t, besideInRow(layout, from.pile, move == FocusMove::Right ? 1 : -1));
        case FocusMove::Up:
            // Up a tableau pile's face-up run first: the cards lie fanned downwards.
            if (!isTopRow(layout, from.pile) && isOpenCard(t, from.pile, from.index - 1))
                return {from.pile, from.index - 1};
            return isTopRow(layout, from.pile) ? from
                                               : onTop(t, nearestInOtherRow(layout, from.pile));
        case FocusMove::Down:
            if (!isTopRow(layout, from.pile)) {
                return from.index < topIndex(t, from.pile) ? Focus{from.pile, from.index + 1}
                                                           : from;
            }
            return onTop(t, nearestInOtherRow(layout, from.pile));
    }
    return from;
}

Focus settleFocus(const TableState& t, Focus f) {
    if (!isPile(f.pile)) return firstFocus(t);
    if (isTableau(f.pile) && isOpenCard(t, f.pile, f.index)) return f;
    return onTop(t, f.pile);
}

engine::Vec2 focusPosition(const TableState& t, const PileSpots& layout, Focus f) {
    if (f.index < 0 || f.index > topIndex(t, f.pile)) return spot(layout, f.pile);
    return restingPlaceAt(t, layout, f.pile, f.index).position;
}

}  // namespace table
