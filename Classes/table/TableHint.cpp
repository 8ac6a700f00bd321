// The hint search, stopping at three candidates.
#include "table/TableHint.h"

#include <algorithm>

namespace table {

namespace {

constexpr size_t ENOUGH = 3;

struct Search {
    const TableState& t;
    std::vector<HintMoveData> found;

    bool full() const { return found.size() >= ENOUGH; }

    bool add(int from, int to, int count) {
        found.push_back({from, to, count});
        return full();
    }

    // The places one card could go: foundations first, then tableau piles.
    bool checkHintMove(PokerData c, int from) {
        for (int f = FOUNDATION_FIRST; f <= FOUNDATION_LAST; ++f) {
            const Pile& p = t.piles[f];
            const bool ok = p.empty() ? c.rank == RANK_ACE : checkAUp(c, p.back().card);
            if (ok && add(from, f, 1)) return true;
        }
        for (int d = TABLEAU_FIRST; d <= TABLEAU_LAST; ++d) {
            const Pile& p = t.piles[d];
            const bool ok = p.empty() ? c.rank == RANK_KING : checkKDow(c, p.back().card);
            if (ok && add(from, d, 1)) return true;
        }
        return false;
    }

    bool tableauToFoundations() {
        for (int f = FOUNDATION_FIRST; f <= FOUNDATION_LAST; ++f) {
            const Pile& dest = t.piles[f];
            for (int s = TABLEAU_FIRST; s <= TABLEAU_LAST; ++s) {
                if (t.piles[s].empty()) continue;
                const PokerData c = t.piles[s].back().card;
                const bool ok = dest.empty() ? c.rank == RANK_ACE : checkAUp(c, dest.back().card);
                if (ok && add(s, f, 1)) return true;
            }
        }
        return false;
    }

    // Only the lowest face-up card of each source is tried, never a shorter run above it.
    bool runsBetweenTableau() {
        for (int d = TABLEAU_FIRST; d <= TABLEAU_LAST; ++d) {
            const Pile& dest = t.piles[d];
            for (int s = TABLEAU_FIRST; s <= TABLEAU_LAST; ++s) {
                if (s == d) continue;
                const Pile& src = t.piles[s];
                const auto low = std::find_if(src.begin(), src.end(),
                                              [](const TableCard& c) { return c.isOpen; });
                if (low == src.end()) continue;
                const int k = static_cast<int>(low - src.begin());
                const int n = static_cast<int>(src.size());
                const bool ok = dest.empty() ? low->card.rank == RANK_KING && k > 0
                                             : checkKDow(low->card, dest.back().card);
                if (ok && add(s, d, n - k)) return true;
            }
        }
        return false;
    }

    // Could any waste or stock card, top down, be played on the table as it stands?
    bool anyReserveCardPlays() {
        for (int pile : {WASTE, STOCK}) {
            const Pile& p = t.piles[pile];
            for (auto c = p.rbegin(); c != p.rend(); ++c) {
                checkHintMove(c->card, pile);
                if (!found.empty()) return true;
            }
        }
        return false;
    }
};

}  // namespace

std::vector<HintMoveData> getHintData(const TableState& t) {
    Search s{t, {}};
    if (s.tableauToFoundations()) return s.found;
    const Pile& waste = t.piles[WASTE];
    if (!waste.empty() && s.checkHintMove(waste.back().card, WASTE)) return s.found;
    if (s.runsBetweenTableau()) return s.found;
    if (s.found.empty() && s.anyReserveCardPlays()) {
        const int w = static_cast<int>(waste.size());
        if (t.piles[STOCK].empty()) return {{WASTE, STOCK, std::min(w, 3)}};
        return {{STOCK, WASTE, 1}};
    }
    return s.found;
}

}  // namespace table
