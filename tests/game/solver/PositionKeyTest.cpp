// Positions that play alike share the search's key; positions that do not, do not.
#include "SolverFixture.h"
#include "solver/SearchMoves.h"
#include "solver/SeenPositions.h"

namespace solvertest {
namespace {

TEST(PositionKey, AlikePositionsShareTheirKeyAndOthersDoNot) {
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        PlayRules rules;
        bool same;
    };
    const Case cases[] = {
        {"tableau piles in another order", "0: #50 K1 2: 93 7: A0", "4: 93 6: #50 K1 7: A0",
         DRAW_ONE, true},
        {"foundations in another order", "7: A0 20 8: A1", "9: A1 10: A0 20", DRAW_ONE, true},
        {"score, steps and counters without a limit", "0: 93 12: #40 #50",
         "0: 93 12: #40 #50 score=40 steps=9 draws=3 passes=1", DRAW_THREE, true},
        {"split of a free draw-one stock", "0: 93 11: 40 12: #50", "0: 93 12: #50 #40", DRAW_ONE,
         true},
        {"split in draw three", "0: 93 11: 40 12: #50", "0: 93 12: #50 #40", DRAW_THREE, false},
        {"split with limited draws", "0: 93 11: 40 12: #50", "0: 93 12: #50 #40", DRAW_ONE_LIMITED,
         false},
        {"the counter that limits", "0: 93 12: #40 draws=3", "0: 93 12: #40 draws=4",
         DRAW_ONE_LIMITED, false},
        {"a card face down or up", "0: #50 93", "0: 50 93", DRAW_ONE, false},
        {"a card on another pile", "0: #50 93 1: 82", "0: #50 93 82 1:", DRAW_ONE, false},
        {"a card on the foundation or in the tableau", "0: 20 7: A0", "7: A0 20 0:", DRAW_ONE,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            SearchState(tableOf(c.a), c.rules).key() == SearchState(tableOf(c.b), c.rules).key(),
            c.same);
    }
}

TEST(PositionKey, ADutyMakesAPositionOfItsOwn) {
    const SearchState t(tableOf("0: #50 93 1: 82"), DRAW_ONE);
    const uint64_t free = t.key();
    EXPECT_EQ(keyWithDuty(free, t, {}), free);
    EXPECT_NE(keyWithDuty(free, t, {Duty::Kind::Cover, 1, -1}), free);
    EXPECT_NE(keyWithDuty(free, t, {Duty::Kind::Cover, 0, -1}),
              keyWithDuty(free, t, {Duty::Kind::Cover, 1, -1}));
    EXPECT_NE(keyWithDuty(free, t, {Duty::Kind::Cover, 1, -1}),
              keyWithDuty(free, t, {Duty::Kind::Fill, 1, -1}));
}

TEST(SeenPositions, RemembersEveryKeyAcrossGrowing) {
    SeenPositions seen;
    constexpr uint64_t KEYS = 100'000;
    for (uint64_t k = 0; k < KEYS; ++k) EXPECT_TRUE(seen.insert(k * 0x9e3779b97f4a7c15ULL));
    for (uint64_t k = 0; k < KEYS; ++k) EXPECT_FALSE(seen.insert(k * 0x9e3779b97f4a7c15ULL));
    EXPECT_EQ(seen.size(), KEYS);
    EXPECT_GE(seen.bytes(), 2 * KEYS * sizeof(uint64_t)) << "at most half full";
}

}  // namespace
}  // namespace solvertest
