// The game on the table driven by its calls alone, with no scene: steps and the store's
// figures, clearing for a new deal, the deal's clock.
#include "play/TableGame.h"

#include "../table/RulesFixture.h"
#include "tools/uiData.h"

namespace rulestest {
namespace {

class TableGameTest : public ::testing::Test {
  protected:
    void SetUp() override { uiData::resetForTests(); }
    void TearDown() override { uiData::resetForTests(); }

    TableGame gameAt(const std::string& text) {
        TableGame g;
        g.lay(tableOf(text));
        return g;
    }
};

TEST_F(TableGameTest, AcceptedStepsMoveTheStoresFiguresAndTheVersionRefusedOnesNeither) {
    TableGame g = gameAt("0: 50 1: 61 12: #K2");
    const uint64_t laid = g.version();
    EXPECT_FALSE(g.apply(Step::move(1, 0, 1)).accepted) << "a six on a five";
    EXPECT_EQ(g.version(), laid);
    EXPECT_EQ(uiData::curMoveStep, 0);

    ASSERT_TRUE(g.apply(Step::move(0, 1, 1)).accepted);
    EXPECT_GT(g.version(), laid);
    EXPECT_EQ(uiData::curScore, 5);
    EXPECT_EQ(uiData::curMoveStep, 1);
    ASSERT_TRUE(g.apply(Step::undo()).accepted);
    EXPECT_EQ(uiData::curScore, 0) << "held at 0";
    EXPECT_EQ(uiData::curMoveStep, 2) << "an undo counts";
}

TEST_F(TableGameTest, ClearEmptiesTheTableButKeepsTheDealForAReplay) {
    TableGame g;
    g.lay(tableFromDeal(seededDeal(7).dealRecord));
    g.dealCard();
    ASSERT_TRUE(g.apply(Step::stock()).accepted);
    g.tick(30);
    ASSERT_GT(uiData::curTimeInGame, 0);
    const std::vector<PokerData> record = g.table().dealRecord;
    const uint64_t played = g.version();

    g.clear();
    TableState empty;
    empty.dealRecord = record;
    EXPECT_EQ(g.table(), empty);
    EXPECT_GT(g.version(), played) << "answers about the old deal are stale";
    EXPECT_EQ(uiData::curScore, 0);
    EXPECT_EQ(uiData::curMoveStep, 0);
    EXPECT_EQ(uiData::curTimeInGame, 0);
}

TEST_F(TableGameTest, ClockRunsFromTheFirstCountedStepUntilTheWin) {
    struct Case {
        const char* name;
        int steps;
        bool isGameOver;
        bool runs;
    };
    const Case cases[] = {
        {"a fresh deal waits for the first step", 0, false, false},
        {"after a step", 1, false, true},
        {"a won deal stops", 9, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uiData::curTimeInGame = 0;
        TableState t = tableOf("0: K0 12: #Q1");
        t.steps = c.steps;
        t.isGameOver = c.isGameOver;
        TableGame g;
        g.lay(t);
        EXPECT_EQ(g.tick(0.5f), c.runs);
        EXPECT_FLOAT_EQ(uiData::curTimeInGame, c.runs ? 0.5f : 0);
    }
}

}  // namespace
}  // namespace rulestest
