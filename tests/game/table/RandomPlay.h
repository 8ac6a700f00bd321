// The seeded random player of the property tests: legal and illegal steps mixed, taps sent
// where the table would send them, under each of the four stock rules in turn.
#pragma once

#include <algorithm>
#include <random>

#include "RulesFixture.h"
#include "table/TableRules.h"

namespace rulestest {

constexpr PlayRules ALL_RULES[] = {DRAW_ONE, DRAW_THREE, DRAW_ONE_LIMITED, DRAW_THREE_LIMITED};

inline Step randomStep(const TableState& t, std::mt19937& rng) {
    const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    if (kind < 35) return Step::move(pick(0, 12), pick(0, 12), pick(0, 4));
    if (kind < 60) {
        // A tap on a random open card of a random pile, sent where the table would send it.
        const int from = pick(0, 11);
        const int size = static_cast<int>(t.piles[from].size());
        const Pick p{from, size == 0 ? 1 : pick(1, isTableau(from) ? size : 1)};
        if (isValidPick(t, p)) {
            const int to = tapDestination(t, p);
            if (to >= 0) return Step::move(p.fromPile, to, p.count);
        }
        return Step::stock();
    }
    if (kind < 82) return Step::stock();
    if (kind < 95) return Step::undo();
    return Step::collect();
}

// A mid-game position whose history holds a draw, a recycle and a move that turned a card up,
// each with later records on top of it, and with cards in the stock, the waste and a tableau
// pile of three or more.
inline TableState richPosition(PlayRules rules) {
    std::mt19937 rng(7);
    for (long seed = 0; seed < 50; ++seed) {
        TableState t = seededDeal(seed);
        for (int i = 0; i < 400 && !t.isGameOver; ++i) {
            apply(t, randomStep(t, rng), rules);
            if (t.moveSteps.size() < 12) continue;
            const auto older = [&t](auto pred) {
                return std::any_of(t.moveSteps.begin(), t.moveSteps.end() - 3, pred);
            };
            const bool piles = !t.piles[STOCK].empty() && !t.piles[WASTE].empty() &&
                               std::any_of(t.piles.begin(), t.piles.begin() + 7,
                                           [](const Pile& p) { return p.size() >= 3; });
            if (piles && older([](const MoveStepData& r) { return r.openedCard; }) &&
                older([](const MoveStepData& r) { return r.fromPile == STOCK; }) &&
                older([](const MoveStepData& r) { return r.fromPile == WASTE; })) {
                return t;
            }
        }
    }
    ADD_FAILURE() << "no seed gave a rich position";
    return {};
}

}  // namespace rulestest
