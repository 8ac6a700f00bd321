// Positions no play can win, told without a search, and positions that only look so.
#include "SolverFixture.h"
#include "solver/DeadPosition.h"

namespace solvertest {
namespace {

// The lower cards up, so that only the few cards of a case are in play.
constexpr const char* UP =
    " 7: A0 20 30 8: A1 21 31 41 51 9: A3 23 33 43 53 10: A2 22 32 42 52 62 72";

TEST(DeadPosition, ACardWaitingForWhatLiesUnderItIsDeadElseNot) {
    struct Case {
        const char* name;
        std::string table;
        bool dead;
    };
    const Case cases[] = {
        {"the five over the four it goes up on and both sixes it could lie on",
         std::string("3: #40 #61 #63 50") + UP, true},
        {"one of the sixes in the stock", std::string("3: #40 #61 50 12: #63") + UP, false},
        {"one of the sixes on a foundation, to come down",
         "3: #40 #61 50 7: A0 20 30 8: A1 21 31 41 51 9: A3 23 33 43 53 63 "
         "10: A2 22 32 42 52 62 72",
         false},
        {"two cards each waiting for one under the other",
         std::string("2: #40 #61 50 3: #63 #80 #82 71 12: #60 #70") + UP, true},
        {"the same with a place for one of them in the stock",
         std::string("2: #40 #61 50 3: #63 #82 71 12: #60 #70 #80") + UP, false},
        {"a king has an empty pile to go to", "0: #Q1 K1 8: A1 21 31 41 51 61 71 81 91 T1 J1",
         false},
        {"a two on its own face-down ace", "0: #A0 20", true},
        {"a winnable position", "0: #A0 20 1: 31 8: A1 21", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableState t = tableOf(c.table);
        EXPECT_EQ(isDead(SearchState(t, DRAW_ONE)), c.dead);
        if (c.dead) {
            EXPECT_EQ(solve(t, DRAW_ONE, testBudget()).verdict, Verdict::Lost);
            EXPECT_EQ(solve(t, DRAW_ONE, testBudget(), Pruning::Off).verdict, Verdict::Lost);
        }
    }
}

// Deals lost from the start that took the search millions of positions to prove lost.
TEST(DeadPosition, SomeLostDealsAreToldLostAtTheDeal) {
    for (const long seed : {53L, 146L, 387L}) {
        SCOPED_TRACE(seed);
        const Answer a = solve(seededDeal(seed), DRAW_ONE, testBudget());
        EXPECT_EQ(a.verdict, Verdict::Lost);
        EXPECT_LE(a.states, 3) << "one position for each search";
    }
}

}  // namespace
}  // namespace solvertest
