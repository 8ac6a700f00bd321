// Pick legality, destinations, the all-open and won tests and the stock button's image.
#include "table/TableRules.h"

#include <algorithm>

namespace table {

bool isValidPick(const TableState& t, Pick pick) {
    if (!isPile(pick.fromPile) || pick.fromPile == STOCK || pick.count < 1) return false;
    const Pile& from = t.piles[pick.fromPile];
    if (pick.count > static_cast<int>(from.size())) return false;
    if (!isTableau(pick.fromPile) && pick.count != 1) return false;
    return std::all_of(from.end() - pick.count, from.end(),
                       [](const TableCard& c) { return c.isOpen; });
}

bool acceptsPick(const TableState& t, int to, PokerData bottom, int count) {
    if (isTableau(to)) {
        const Pile& p = t.piles[to];
        return p.empty() ? bottom.rank == RANK_KING : checkKDow(bottom, p.back().card);
    }
    if (isFoundation(to) && count == 1) {
        const Pile& p = t.piles[to];
        return p.empty() ? bottom.rank == RANK_ACE : checkAUp(bottom, p.back().card);
    }
    return false;
}

int tapDestination(const TableState& t, Pick pick) {
    const Pile& from = t.piles[pick.fromPile];
    const PokerData bottom = from[from.size() - pick.count].card;
    if (pick.count == 1) {
        for (int f = FOUNDATION_FIRST; f <= FOUNDATION_LAST; ++f) {
            if (f != pick.fromPile && acceptsPick(t, f, bottom, 1)) return f;
        }
    }
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        if (p != pick.fromPile && acceptsPick(t, p, bottom, pick.count)) return p;
    }
    return -1;
}

bool checkAllPokerIsOpen(const TableState& t) {
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        if (!t.piles[p].empty() && !t.piles[p].front().isOpen) return false;
    }
    return true;
}

bool checkGameWin(const TableState& t) {
    for (int f = FOUNDATION_FIRST; f <= FOUNDATION_LAST; ++f) {
        if (t.piles[f].size() != 13) return false;
    }
    return true;
}

const char* stockButtonImage(const TableState& t, PlayRules rules) {
    constexpr const char* normal = "res/uipoker/xuanzhutu.png";
    constexpr const char* out = "res/uipoker/outoffflips.png";
    if (rules.passes == PassLimit::Off) return normal;
    if (rules.draw == DrawMode::One) return t.drawsLeft < 1 ? out : normal;
    if (t.passesLeft < 1) return out;
    if (t.passesLeft == 1) return "res/uipoker/flipsmore1.png";
    if (t.passesLeft == 2) return "res/uipoker/flipsmore2.png";
    return normal;
}

}  // namespace table
