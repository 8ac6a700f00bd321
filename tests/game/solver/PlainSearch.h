// The search that checks the solver's: depth first through every step the game accepts, with
// no pruning and no folding of the stock, on positions small enough for it.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "SolverFixture.h"
#include "table/TableRules.h"

namespace solvertest {

// The stock button, and each valid pick to each pile that takes it.
inline std::vector<Step> legalSteps(const TableState& t) {
    std::vector<Step> steps{Step::stock()};
    for (int from = 0; from <= WASTE; ++from) {
        const int size = static_cast<int>(t.piles[from].size());
        for (int n = 1; n <= size; ++n) {
            if (!isValidPick(t, {from, n})) continue;
            for (int to = 0; to <= FOUNDATION_LAST; ++to) {
                if (to != from && acceptsPick(t, to, t.piles[from][size - n].card, n)) {
                    steps.push_back(Step::move(from, to, n));
                }
            }
        }
    }
    return steps;
}

// Won as the solver counts it: nothing face down in a tableau that falls in rank.
inline bool collectFinishes(const TableState& t) {
    if (!checkAllPokerIsOpen(t)) return false;
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const Pile& pile = t.piles[p];
        for (size_t i = 1; i < pile.size(); ++i) {
            if (pile[i].card.rank >= pile[i - 1].card.rank) return false;
        }
    }
    return true;
}

inline std::string seenKey(const TableState& t, PlayRules rules) {
    std::string key;
    for (const Pile& pile : t.piles) {
        for (const TableCard& c : pile) {
            key += static_cast<char>(c.card.rank * 8 + c.card.suit * 2 + c.isOpen);
        }
        key += '|';
    }
    if (rules.passes == PassLimit::On) {
        key += std::to_string(t.drawsLeft) + "/" + std::to_string(t.passesLeft);
    }
    return key;
}

enum class Plain { Won, Lost, TooBig };

inline Plain plainSearch(const TableState& start, PlayRules rules, size_t maxPositions = 50'000) {
    if (collectFinishes(start)) return Plain::Won;
    std::unordered_set<std::string> seen{seenKey(start, rules)};
    std::vector<TableState> open{start};
    while (!open.empty()) {
        const TableState t = std::move(open.back());
        open.pop_back();
        for (const Step& step : legalSteps(t)) {
            TableState next = t;
            if (!apply(next, step, rules).accepted) continue;
            if (collectFinishes(next)) return Plain::Won;
            next.moveSteps.clear();
            if (!seen.insert(seenKey(next, rules)).second) continue;
            if (seen.size() > maxPositions) return Plain::TooBig;
            open.push_back(std::move(next));
        }
    }
    return Plain::Lost;
}

}  // namespace solvertest
