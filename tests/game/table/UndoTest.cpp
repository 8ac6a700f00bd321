// Undo of each kind of record: piles, score with its clamp, the step it counts, the counters.
#include "RulesFixture.h"

namespace rulestest {
namespace {

// Piles are written as number and cards: in these cases 11 is the waste, 12 the stock, and # marks
// a card lying face down. A record reads from, to, whether the move turned a card up, and how many
// cards moved, so {0, 3, true, 3} took three cards from pile 0 to pile 3 and uncovered one.
struct UndoCase {
    const char* name;
    const char* before;
    MoveStepData record;
    PlayRules rules;
    const char* after;
};

TEST(Undo, EachRecordKindIsTakenBack) {
    // In the first case the ace goes from pile 7 back onto pile 0, the 50 under it is turned down,
    // 15 - 15 leaves no score, and steps goes from 1 to 2 because an undo is itself counted as a
    // step. A taken-back draw also raises draws: 20 becomes 21 in the limited game.
    const UndoCase cases[] = {
        {"foundation move takes back 15 and turns the card down again",
         "0: 50 7: A1 score=15 steps=1",
         {0, 7, true, 1},
         DRAW_ONE,
         "0: #50 A1 steps=2"},
        {"foundation-to-tableau move takes back 5",
         "1: 32 21 7: A1 score=20 steps=2",
         {7, 1, false, 1},
         DRAW_ONE,
         "1: 32 7: A1 21 score=15 steps=3"},
        {"score never drops below 0",
         "0: 50 7: A1 score=10",
         {0, 7, false, 1},
         DRAW_ONE,
         "0: 50 A1 steps=1"},
        {"run returns onto the card it uncovered",
         "0: 50 3: K0 Q1 J0 score=5",
         {0, 3, true, 3},
         DRAW_ONE,
         "0: #50 K0 Q1 J0 steps=1"},
        {"king returns to its empty pile",
         "3: K0 score=5",
         {0, 3, false, 1},
         DRAW_ONE,
         "0: K0 steps=1"},
        {"waste card returns to the waste",
         "0: 90 81 11: 50 score=5",
         {11, 0, false, 1},
         DRAW_ONE,
         "0: 90 11: 50 81 steps=1"},
        {"draw one goes back face down",
         "11: 50 21 12: #A0 steps=1 draws=23",
         {12, 11, false, 1},
         DRAW_ONE,
         "11: 50 12: #A0 #21 steps=2"},
        {"draw three of three: former order and one draw back",
         "11: 43 32 21 12: #A0 draws=23",
         {12, 11, false, 3},
         DRAW_THREE,
         "12: #A0 #21 #32 #43 steps=1"},
        {"draw three that emptied the stock a third time lifts passes to 1",
         "11: 21 A0 draws=20 passes=0",
         {12, 11, false, 2},
         DRAW_THREE_LIMITED,
         "12: #A0 #21 draws=21 passes=1 steps=1"},
        {"draw three that emptied the stock a first time keeps the pass taken",
         "11: 21 A0 draws=23 passes=2",
         {12, 11, false, 2},
         DRAW_THREE,
         "12: #A0 #21 passes=2 steps=1"},
        {"recycle in draw three gives a pass it never took",
         "12: #A3 #21 #50 passes=2",
         {11, 12, false, 3},
         DRAW_THREE,
         "11: 50 21 A3 passes=3 steps=1"},
        {"recycle gives no pass above 3",
         "12: #A3 #21",
         {11, 12, false, 2},
         DRAW_THREE,
         "11: 21 A3 steps=1"},
        {"recycle in draw one leaves passes alone",
         "12: #A3 passes=2",
         {11, 12, false, 1},
         DRAW_ONE,
         "11: A3 passes=2 steps=1"},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        TableState t = tableOf(c.before);
        // An older draw lies under the record being tested, so the last check can show that one
        // undo takes exactly the newest record and leaves the rest of the history as it was.
        t.moveSteps = {{12, 11, false, 1}, c.record};
        EXPECT_TRUE(apply(t, Step::undo(), c.rules).accepted);
        EXPECT_EQ(printTable(t), textOf(c.after));
        EXPECT_EQ(t.moveSteps, (std::vector<MoveStepData>{{12, 11, false, 1}}));
    }
}

TEST(Undo, EmptyHistoryDoesNothingAndCountsNothing) {
    TableState t = tableOf("0: K0 score=5 steps=3");
    const TableState before = t;
    EXPECT_FALSE(apply(t, Step::undo(), DRAW_ONE).accepted);
    // The whole state is compared, not its printed text, so a refused undo may not even raise
    // steps from 3 to 4.
    EXPECT_EQ(t, before);
}

// Each record asks for something the piles cannot give; the first wants two cards back from a pile
// that holds one king. The undo must notice before it moves anything, since the printed table has
// to stay the same.
TEST(Undo, RecordThatNoLongerFitsThePilesIsDroppedNotPlayed) {
    const struct {
        const char* name;
        const char* table;
        MoveStepData record;
    } cases[] = {
        {"more cards than the destination holds", "0: 50 3: K0", {0, 3, false, 2}},
        {"turned card that is not there", "3: K0", {0, 3, true, 1}},
        {"two cards back onto a foundation", "0: 30 21", {7, 0, false, 2}},
        {"recycle with a stock of another size", "12: #A0 #21", {11, 12, false, 3}},
        {"no such pile", "0: K0", {14, 0, false, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableState t = tableOf(c.table);
        t.moveSteps = {{12, 11, false, 1}, c.record};
        EXPECT_FALSE(apply(t, Step::undo(), DRAW_ONE).accepted);
        EXPECT_EQ(printTable(t), textOf(c.table));
        // The older draw goes too, not just the record that failed: it describes a position that
        // could only be reached by first undoing the newer one.
        EXPECT_TRUE(t.moveSteps.empty());
    }
}

TEST(UndoOutcome, ReturningCardsKeepDealSpacingOnTheTurnedCardThenFiftyPixelSteps) {
    TableState t = tableOf("0: 50 3: K0 Q1 J0 score=5");
    t.moveSteps = {{0, 3, true, 3}};
    const Outcome out = apply(t, Step::undo(), DRAW_ONE);
    // One motion turns the 50 face down and three bring the run home. The count is asserted
    // because the lines below index into the list.
    ASSERT_EQ(out.motions.size(), 4u);
    EXPECT_EQ(out.motions[0].flip, Flip::Close);
    EXPECT_EQ(out.motions[0].card, card("50"));
    // The king lands at 920, one deal spacing from the closed 50, and the open cards follow in
    // steps of 50: 920 - 50 = 870 and 870 - 50 = 820. Their indexes start at 1, as the 50 holds
    // index 0.
    const float ys[] = {920, 870, 820};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Motion& m = out.motions[1 + i];
        EXPECT_EQ(flightEnd(t, m), engine::Vec2(55, ys[i]));
        EXPECT_EQ(m.index, 1 + i);
        EXPECT_EQ(m.z, ZOrder::Index);
        EXPECT_EQ(m.landing, OnLanding::RefanWaste);
    }
    EXPECT_FALSE(out.locksTouch) << "undo does not lock the table";
}

TEST(UndoOutcome, DrawThreeCardsFlyHomeFaceDownAndTheWasteRefansAtOnce) {
    TableState t = tableOf("11: 50 43 32 21 12: #A0 draws=23");
    t.moveSteps = {{12, 11, false, 3}};
    const Outcome out = apply(t, Step::undo(), DRAW_THREE);
    EXPECT_TRUE(out.stockButtonChanged);
    ASSERT_EQ(out.motions.size(), 4u);
    const char* flying[] = {"43", "32", "21"};
    // The waste card that lay deepest of the three, 43, ends on top of the stock at index 3, and
    // 21 returns to index 1, right above the A0 at index 0. This reversal restores the order in
    // which they were drawn.
    const int stockIndex[] = {3, 2, 1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out.motions[i].card, card(flying[i]));
        EXPECT_EQ(out.motions[i].index, stockIndex[i]);
        EXPECT_EQ(flightEnd(t, out.motions[i]), engine::Vec2(660, 1100));
        EXPECT_EQ(out.motions[i].flip, Flip::Close);
    }
    EXPECT_EQ(out.motions[3].card, card("50"));  // the waste's new top slides into place
}

}  // namespace
}  // namespace rulestest
