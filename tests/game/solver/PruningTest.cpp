// The solver leaves out moves it has shown can never help. Checked against a plain search that
// tries every step the game accepts, on positions small enough for it: suits 2 and 3 left out
// of seeded deals, the aces, twos and threes of suits 0 and 1 up.
#include <unordered_set>

#include "SolverFixture.h"
#include "TestSample.h"
#include "table/TableRules.h"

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

// Won as the solver counts it: nothing face down in a tableau that falls in rank.
bool collectFinishes(const TableState& t) {
    if (!checkAllPokerIsOpen(t)) return false;
    for (int p = TABLEAU_FIRST; p <= TABLEAU_LAST; ++p) {
        const Pile& pile = t.piles[p];
        for (size_t i = 1; i < pile.size(); ++i) {
            if (pile[i].card.rank >= pile[i - 1].card.rank) return false;
        }
    }
    return true;
}

std::string seenKey(const TableState& t, PlayRules rules) {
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

// Depth first through every step the game accepts: the stock button, and each valid pick to
// each pile that takes it.
Plain plainSearch(const TableState& start, PlayRules rules) {
    constexpr size_t MAX_POSITIONS = 50'000;
    std::unordered_set<std::string> seen{seenKey(start, rules)};
    std::vector<TableState> open{start};
    while (!open.empty()) {
        const TableState t = std::move(open.back());
        open.pop_back();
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
        for (const Step& step : steps) {
            TableState next = t;
            if (!apply(next, step, rules).accepted) continue;
            if (collectFinishes(next)) return Plain::Won;
            next.moveSteps.clear();
            if (!seen.insert(seenKey(next, rules)).second) continue;
            if (seen.size() > MAX_POSITIONS) return Plain::TooBig;
            open.push_back(std::move(next));
        }
    }
    return Plain::Lost;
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
