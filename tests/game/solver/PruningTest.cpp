// The solver leaves out moves it has shown can never help. Checked against a plain search that
// tries every step the game accepts, on positions small enough for it: suits 2 and 3 left out
// of seeded deals, the aces, twos and threes of suits 0 and 1 up.
#include "PlainSearch.h"
#include "TestSample.h"

namespace solvertest {
namespace {

TableState smallPosition(long seed) {
    TableState t = seededDeal(seed);
    t.dealRecord.clear();
    for (int suit = 0; suit < 2; ++suit) {
        for (int rank = 1; rank <= 3; ++rank) {
            t.piles[FOUNDATION_FIRST + suit].push_back({{rank, suit}, true});
        }
    }
    for (int p : {0, 1, 2, 3, 4, 5, 6, WASTE, STOCK}) {
        std::erase_if(t.piles[p],
                      [](const TableCard& c) { return c.card.suit >= 2 || c.card.rank <= 3; });
        if (isTableau(p) && !t.piles[p].empty()) t.piles[p].back().isOpen = true;
    }
    t.drawsLeft = 8;
    t.passesLeft = 1;
    return t;
}

TEST(Pruning, VerdictsAgreeWithAPlainSearchOfEveryStep) {
    struct Rules {
        PlayRules rules;
        long seeds;
    };
    // The small samples are the fewest first seeds that still hold four lost positions each.
    using testsample::sampled;
    for (const Rules r :
         {Rules{DRAW_ONE, sampled(50L, 15L)}, Rules{DRAW_THREE, sampled(25L, 10L)},
          Rules{DRAW_ONE_LIMITED, sampled(25L, 5L)}, Rules{DRAW_THREE_LIMITED, sampled(25L, 8L)}}) {
        int compared = 0, lost = 0;
        for (long seed = 1; seed <= r.seeds; ++seed) {
            const TableState t = smallPosition(seed);
            SCOPED_TRACE(printTable(t));
            const Plain plain = plainSearch(t, r.rules);
            if (plain == Plain::TooBig) continue;
            const Answer a = solve(t, r.rules, testBudget());
            EXPECT_EQ(a.verdict, plain == Plain::Won ? Verdict::Winnable : Verdict::Lost);
            ++compared;
            lost += plain == Plain::Lost;
        }
        EXPECT_GE(compared, r.seeds * 4 / 5);
        EXPECT_GE(lost, 4) << "too few lost positions to show anything";
    }
}

}  // namespace
}  // namespace solvertest
