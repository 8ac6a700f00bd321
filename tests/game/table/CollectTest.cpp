// The auto-collect tick: which card goes up next, what it turns, that it scores and records
// nothing, the emptied undo history, and the win seen at the following tick.
#include "RulesFixture.h"
#include "table/TableRules.h"

namespace rulestest {
namespace {

// The foundation is the outer choice and the source the inner one. In the first row 21 already
// fits on A1 in pile 8, yet A0 is dug out of the waste because pile 7 is asked first.
TEST(CollectTick, TakesTheNextCardInFoundationTableauWasteStockOrder) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    };
    // Digging in the stock leaves a trace: in #20 #A0 #50 #30 the tick starts at the end, turns 30
    // and 50 up, takes A0 and leaves 20 face down. When nothing fits, turning the stock up still
    // counts as a change, so that tick is accepted too.
    const Case cases[] = {
        {"lowest foundation that some card fits is served first", "0: 21 8: A1 11: 30 A0 50",
         "0: 21 7: A0 8: A1 11: 30 50"},
        {"tableau before waste", "2: A2 11: A0", "7: A2 11: A0"},
        {"the card uncovered in the tableau turns up", "2: #50 A2", "2: 50 7: A2"},
        {"tableau piles in order", "3: A3 5: A1", "5: A1 7: A3"},
        {"waste at any depth, top down", "11: A1 50 A2 60", "7: A2 11: A1 50 60"},
        {"waste before stock", "11: 60 A1 50 12: #A0", "7: A1 11: 60 50 12: #A0"},
        {"stock at any depth, turning every card passed", "12: #20 #A0 #50 #30",
         "7: A0 12: #20 50 30"},
        {"a fitting stock card already face up", "12: #20 A0", "7: A0 12: #20"},
        {"nothing fits: the whole stock is turned up", "0: 50 12: #30 #40", "0: 50 12: 30 40"},
        {"next foundation when nothing fits the first", "7: A3 8: A1 0: 22 11: 21",
         "7: A3 8: A1 21 0: 22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableState t = tableOf(c.before);
        const Outcome out = apply(t, Step::collect(), DRAW_ONE);
        EXPECT_TRUE(out.accepted);
        EXPECT_EQ(out.sounds, std::vector<std::string_view>{SOUND_MOVE});
        // The whole table is compared as text, so a card turned up by mistake fails the row as
        // surely as one moved wrongly.
        EXPECT_EQ(printTable(t), textOf(c.after)) << "no score and no step either";
    }
}

// The stock card is already face up and no card fits a foundation, so there is nothing left even
// to turn. Code that waits for progress must look at accepted, because the sound comes either way.
TEST(CollectTick, NothingToDoChangesNothingButStillSounds) {
    TableState t = tableOf("0: 50 11: 70 12: 30 steps=4");
    t.moveSteps = {{12, 11, false, 1}};
    const TableState before = t;
    const Outcome out = apply(t, Step::collect(), DRAW_ONE);
    EXPECT_FALSE(out.accepted);
    EXPECT_EQ(out.sounds, std::vector<std::string_view>{SOUND_MOVE});
    EXPECT_EQ(t, before) << "an idle tick keeps the undo history";
}

TEST(CollectTick, MovedCardFliesRaisedAndTheWasteRefans) {
    TableState t = tableOf("11: 50 A0 60 70");
    const Outcome out = apply(t, Step::collect(), DRAW_ONE);
    ASSERT_GE(out.motions.size(), 1u);
    const Motion& m = out.motions[0];
    EXPECT_EQ(m.card, card("A0"));
    EXPECT_EQ(flightEnd(t, m), engine::Vec2(60, 1100));
    EXPECT_FLOAT_EQ(m.duration, 0.08f);
    EXPECT_EQ(m.z, ZOrder::Raised);
    EXPECT_EQ(m.landing, OnLanding::RecoverZorder);
    EXPECT_EQ(out.landingEffectPile, -1) << "auto-collect shows no landing effect";
    // One motion for A0 and one each for 50, 60 and 70.
    EXPECT_EQ(out.motions.size(), 4u) << "the three left in the waste are fanned again";
}

// Older records would move the wrong cards once auto-collect has taken some away.
TEST(CollectTick, AMoveEmptiesTheUndoHistory) {
    TableState t = tableOf("0: 50 41 11: A0 12: #32");
    // Two records are planted so that a partly trimmed history would show, both here and in the
    // undo that follows.
    t.moveSteps = {{12, 11, false, 1}, {0, 3, false, 1}};
    ASSERT_TRUE(apply(t, Step::collect(), DRAW_ONE).accepted);
    EXPECT_TRUE(t.moveSteps.empty());
    const TableState after = t;
    EXPECT_FALSE(apply(t, Step::undo(), DRAW_ONE).accepted);
    EXPECT_EQ(t, after);
}

// Kings go in first and aces last, so the aces lie on top of the stock. Pile 7 takes A3 at the
// first tick, then 23 from below the other aces, and so on: each tick finds a fitting card at some
// depth.
TEST(CollectTick, WinIsSeenAtTheNextTickAndStartsTheFinishOnce) {
    std::string stock = "12:";
    for (int r = 13; r >= 1; --r) {
        for (int s = 0; s < 4; ++s) stock += " #" + cardText({{r, s}, true});
    }
    TableState t = tableOf(stock);
    int ticks = 0;
    while (!checkGameWin(t)) {
        ASSERT_TRUE(apply(t, Step::collect(), DRAW_ONE).accepted);
        // Stops the test if ticks keep being accepted without reaching a win.
        ASSERT_LT(++ticks, 60);
    }
    // One card per tick, with none spent on turning cards alone. The win already holds here, but
    // isGameOver stays false until the next tick notices it.
    EXPECT_EQ(ticks, 52);
    EXPECT_EQ(t.score, 0);
    EXPECT_EQ(t.steps, 0);
    EXPECT_FALSE(t.isGameOver);
    const Outcome finish = apply(t, Step::collect(), DRAW_ONE);
    EXPECT_TRUE(finish.stopCollecting);
    EXPECT_TRUE(finish.startFinish);
    EXPECT_TRUE(t.isGameOver);
    const Outcome again = apply(t, Step::collect(), DRAW_ONE);
    EXPECT_TRUE(again.stopCollecting);
    EXPECT_FALSE(again.startFinish) << "the finish runs once";
}

}  // namespace
}  // namespace rulestest
