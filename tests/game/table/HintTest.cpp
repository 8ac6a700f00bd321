// The hint's search order on hand-built tables, its stock fallback, and playing the first hint
// of seeded deals to the end.
#include "RulesFixture.h"
#include "table/TableHint.h"
#include "table/TableRules.h"

namespace rulestest {
namespace {

TEST(HintOrder, FirstCandidateFollowsTheSearchOrder) {
    struct Case {
        const char* name;
        const char* table;
        std::vector<HintMoveData> expected;
    };
    // Rows compare the full list, so an extra candidate fails as well as a wrong first one. The
    // search stops at three: a lone ace is offered piles 7, 8 and 9 but not 10. With several aces,
    // pile 7 is tried against every source before pile 8, so three of the four fill the list.
    const Case cases[] = {
        {"lone face-up ace to the first empty foundation",
         "0: #50 91 2: #60 A2 4: #71 Q1",
         {{2, 7, 1}, {2, 8, 1}, {2, 9, 1}}},
        {"by foundation, then by tableau pile",
         "0: 50 1: 21 2: 22 7: A1 8: A2",
         {{1, 7, 1}, {2, 8, 1}}},
        {"waste two onto its ace before tableau runs",
         "0: 90 1: #50 80 8: A3 11: 61 23",
         {{11, 8, 1}}},
        {"waste to tableau after foundations", "0: 90 11: 81", {{11, 0, 1}}},
        {"runs by destination before source",
         "0: 90 1: #Q0 81 70 2: #K0 T1 3: #J0 82",
         {{1, 0, 2}, {0, 2, 1}}},
        {"only the lowest face-up card of a source is tried", "0: #40 91 80 1: 92", {}},
        {"king with cards under it goes to an empty pile",
         "0: #40 K1 Q0 1: 90",
         {{0, 2, 2}, {0, 3, 2}, {0, 4, 2}}},
        {"king already at the bottom stays", "0: K1 Q0 1: 90 2: 80", {}},
        {"tableau top to foundation stops at three",
         "0: A0 1: A1 2: A2 3: A3",
         {{0, 7, 1}, {1, 7, 1}, {2, 7, 1}}},
        {"nothing moves and no reserve card fits", "0: 90 1: 80 11: 50 12: #60", {}},
        {"reserve card fits: draw from the stock", "0: 90 1: 80 11: 50 12: #81", {{12, 11, 1}}},
        {"reserve card at the waste's bottom counts", "0: 90 11: 81 50 60 12: #30", {{12, 11, 1}}},
        {"empty stock: turn over at most three", "0: 90 11: 81 50 60 40 30", {{11, 12, 3}}},
        {"empty stock, two waste cards", "0: 90 11: 81 50", {{11, 12, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getHintData(tableOf(c.table)), c.expected);
    }
}

// Each foundation holds a full suit and every other pile is empty, so neither a move nor the stock
// fallback has a card to work with.
TEST(HintOrder, WonTableHasNoCandidate) {
    std::string won;
    for (int f = 7; f <= 10; ++f) {
        won += std::to_string(f) + ":";
        for (const char r : std::string("A23456789TJQK")) {
            // The space has to be a std::string, since adding a char to a literal would move its
            // pointer. The cast keeps the suit digit a char after the integer sum.
            won += std::string(" ") + r + static_cast<char>('0' + f - 7);
        }
        won += " ";
    }
    EXPECT_TRUE(getHintData(tableOf(won)).empty());
}

// A stock hint stands for a press of the button, whether it draws or turns the waste over, and its
// count is then unused. It cannot be played as a move, because the waste and the stock refuse
// cards as destinations.
Step stepFor(const HintMoveData& h) {
    return h.isStockHint() ? Step::stock() : Step::move(h.fromPile, h.toPile, h.count);
}

// Playing the first hint again and again must end: every hinted move is accepted, the table
// ends won or without a candidate, and auto-collect then finishes what it starts.
TEST(HintPlay, FirstHintPlayedToTheEndOfSeededDealsIsAlwaysAccepted) {
    int won = 0;
    for (long seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        TableState t = seededDeal(seed);
        int steps = 0;
        for (std::vector<HintMoveData> h = getHintData(t); !h.empty() && !t.isGameOver;
             h = getHintData(t)) {
            // Kept for the failure message, as apply changes the table it is given.
            const TableState before = t;
            ASSERT_TRUE(apply(t, stepFor(h.front()), DRAW_ONE).accepted)
                << "hint " << h.front().fromPile << ">" << h.front().toPile << " on\n"
                << printTable(before);
            // Every hint can be legal and the play still go round in circles; the limit turns that
            // into a failure instead of a hang.
            ASSERT_LT(++steps, 3000) << "the hint loop does not end";
        }
        if (checkAllPokerIsOpen(t)) {
            // Sixty ticks are enough for 52 cards, one tick that just turns the stock up and one
            // more to see the win.
            for (int tick = 0; tick < 60 && !t.isGameOver; ++tick) {
                apply(t, Step::collect(), DRAW_ONE);
            }
            EXPECT_TRUE(t.isGameOver) << "auto-collect stopped short:\n" << printTable(t);
        }
        won += t.isGameOver;
    }
    // Without this the test could pass with every deal stuck and the auto-collect part never
    // tried.
    EXPECT_GT(won, 0) << "no seeded deal was won by the hints";
}

}  // namespace
}  // namespace rulestest
