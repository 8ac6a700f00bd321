// Rules agreement over seeded deals: every line the solver gives is accepted step by step by the
// game's own steps and wins the deal.
#include "SolverFixture.h"
#include "TestSample.h"
#include "table/TableRules.h"

namespace solvertest {
namespace {

// The first `seeds` deals, of which `least` at least must come out winnable, or the solver
// misses wins.
struct Deals {
    long seeds;
    int least;
};

void expectLinesWin(PlayRules rules, Deals deals) {
    int winnable = 0;
    for (long seed = 1; seed <= deals.seeds; ++seed) {
        const TableState t = seededDeal(seed);
        const Answer a = solve(t, rules, testBudget(20'000));
        if (a.verdict != Verdict::Winnable) continue;
        ++winnable;
        TableState played = t;
        EXPECT_TRUE(playLine(played, a.line, rules)) << "seed " << seed << ": " << lineText(a.line);
        EXPECT_TRUE(checkGameWin(played)) << "seed " << seed;
    }
    EXPECT_GE(winnable, deals.least);
}

// Under the sanitizers a fifth or a third of the deals, with about as much room below the wins
// found.
using testsample::sampled;

TEST(SolverLine, EveryLineForFiveHundredDealsReplaysToAWonTable) {
    expectLinesWin(DRAW_ONE, sampled(Deals{500, 400}, Deals{100, 80}));
}

TEST(SolverLine, DrawThreeAndLimitedPassesLinesReplayToo) {
    expectLinesWin(DRAW_THREE, sampled(Deals{100, 60}, Deals{20, 12}));
    expectLinesWin(DRAW_ONE_LIMITED, sampled(Deals{60, 5}, Deals{20, 2}));
    expectLinesWin(DRAW_THREE_LIMITED, sampled(Deals{60, 20}, Deals{20, 6}));
}

}  // namespace
}  // namespace solvertest
