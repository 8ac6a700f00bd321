// The waste cards the solver believes the stock button can bring up, each with its presses,
// against pressing the real button through the game's own step.
#include <random>
#include <set>

#include "SolverFixture.h"
#include "solver/SearchState.h"

namespace solvertest {
namespace {

constexpr PlayRules ALL_RULES[] = {DRAW_ONE, DRAW_THREE, DRAW_ONE_LIMITED, DRAW_THREE_LIMITED};

// A seeded deal after some presses and some of its waste cards put up out of the way, with the
// counters run down a little, so splits, short stocks and spent passes all occur.
TableState scrambled(long seed, std::mt19937& rng) {
    TableState t = seededDeal(seed);
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n)(rng); };
    const int presses = pick(30);
    for (int i = 0; i < presses; ++i) apply(t, Step::stock(), DRAW_ONE);
    for (int i = pick(6); i > 0 && !t.piles[WASTE].empty(); --i) {
        t.piles[FOUNDATION_FIRST].push_back(t.piles[WASTE].back());
        t.piles[WASTE].pop_back();
    }
    t.drawsLeft = pick(30);
    t.passesLeft = pick(3);
    return t;
}

// Presses keep the stock and waste in one card order and move only the split: each reached
// split is the waste size, counters and top card that many presses of the button give.
TEST(StockReach, EveryReachedSplitIsWhatThatManyPressesOfTheButtonGive) {
    std::mt19937 rng(19);
    std::vector<WasteTop> reach;
    for (long seed = 0; seed < 150; ++seed) {
        const TableState t = scrambled(seed, rng);
        for (const PlayRules rules : ALL_RULES) {
            SCOPED_TRACE(printTable(t));
            const SearchState before(t, rules);
            reachableWasteTops(before.stockAt(), rules, reach);
            for (const WasteTop& top : reach) {
                TableState pressed = t;
                for (int i = 0; i < top.presses; ++i) {
                    ASSERT_TRUE(apply(pressed, Step::stock(), rules).accepted) << i;
                }
                const SearchState after(pressed, rules);
                EXPECT_EQ(after.stockAt().wasteSize, top.wasteSize);
                EXPECT_EQ(pressed.drawsLeft, top.drawsLeft);
                EXPECT_EQ(pressed.passesLeft, top.passesLeft);
                EXPECT_EQ(before.wasteTop(top), cardOf(pressed.piles[WASTE].back().card));
                for (int i = 0; i < before.stockAt().cards; ++i) {
                    EXPECT_EQ(after.stockCard(i), before.stockCard(i)) << "card " << i;
                }
            }
        }
    }
}

TEST(StockReach, NoSplitThePressesReachIsMissingOrReachedLater) {
    std::mt19937 rng(23);
    std::vector<WasteTop> reach;
    for (long seed = 0; seed < 150; ++seed) {
        const TableState t = scrambled(seed, rng);
        for (const PlayRules rules : ALL_RULES) {
            SCOPED_TRACE(printTable(t));
            reachableWasteTops(SearchState(t, rules).stockAt(), rules, reach);
            // Pressing on for three passes' worth meets every split there is.
            TableState pressed = t;
            const int cards = static_cast<int>(t.piles[WASTE].size() + t.piles[STOCK].size());
            std::set<int> seen;
            for (int presses = 0; presses <= 3 * (cards + 1); ++presses) {
                const int size = static_cast<int>(pressed.piles[WASTE].size());
                if (size > 0 && seen.insert(size).second) {
                    const auto found =
                        std::find_if(reach.begin(), reach.end(),
                                     [&](const WasteTop& r) { return r.wasteSize == size; });
                    ASSERT_NE(found, reach.end()) << "waste of " << size << " after " << presses;
                    EXPECT_EQ(found->presses, presses) << "waste of " << size;
                }
                if (!apply(pressed, Step::stock(), rules).accepted) break;
            }
            EXPECT_EQ(seen.size(), reach.size());
        }
    }
}

}  // namespace
}  // namespace solvertest
