// Redo: an undone step played again as it was first played (its points, one more step), in
// the order undone; a new step or an auto-collect makes what was undone unplayable.
#include "RulesFixture.h"

namespace rulestest {
namespace {

// No expected table is written out here: the position reached by the first play of the step serves
// as the expectation for the redo.
struct RedoCase {
    const char* name;
    const char* before;
    Step step;
    PlayRules rules;
};

TEST(Redo, EveryKindOfStepIsPlayedAgainWithItsPointsAndAStep) {
    const RedoCase cases[] = {
        {"tableau to foundation turning a card up", "0: #50 A1 score=10", Step::move(0, 7, 1),
         DRAW_ONE},
        {"run onto a tableau pile", "0: 81 1: #K0 70 61", Step::move(1, 0, 2), DRAW_ONE},
        {"king to an empty pile", "0: #30 K0", Step::move(0, 4, 1), DRAW_ONE},
        {"waste to tableau", "0: 90 11: 50 81", Step::move(11, 0, 1), DRAW_ONE},
        {"foundation back to tableau", "1: 32 7: A1 21", Step::move(7, 1, 1), DRAW_ONE},
        {"draw one", "11: 50 12: #A0 #21", Step::stock(), DRAW_ONE},
        {"draw three", "12: #A0 #21 #32 #43", Step::stock(), DRAW_THREE},
        {"recycle", "11: 21 A3 50", Step::stock(), DRAW_ONE},
        {"recycle with limited passes", "11: 21 A3 passes=2", Step::stock(), DRAW_THREE_LIMITED},
    };
    for (const RedoCase& c : cases) {
        SCOPED_TRACE(c.name);
        TableState t = tableOf(c.before);
        ASSERT_TRUE(apply(t, c.step, c.rules).accepted);
        // Taken before the undo, so that the redo is measured against the real result of the step,
        // turned-up card and points included.
        const TableState played = t;
        ASSERT_TRUE(apply(t, Step::undo(), c.rules).accepted);
        ASSERT_EQ(t.redoSteps.size(), 1u);
        const Outcome redone = apply(t, Step::redo(), c.rules);
        ASSERT_TRUE(redone.accepted);
        EXPECT_FALSE(redone.motions.empty()) << "the cards fly as in the step itself";
        EXPECT_EQ(t.piles, played.piles);
        EXPECT_EQ(t.moveSteps, played.moveSteps);
        EXPECT_EQ(t.score, played.score);
        // From steps=0 the step makes 1, the undo 2 and the redo 3, while the snapshot stands at
        // 1. The count never runs backwards, so a whole-table comparison with the snapshot would
        // fail.
        EXPECT_EQ(t.steps, played.steps + 2) << "the undo and the redo count";
        EXPECT_EQ(t.drawsLeft, played.drawsLeft);
        EXPECT_TRUE(t.redoSteps.empty());
    }
}

// The second move depends on the first: 21 can go to pile 7 once A1 lies there. Undoing takes back
// the draw, then 21, then A1, so the redo has to start with the record undone last, A1.
TEST(Redo, StepsComeBackInTheOrderTheyWereUndone) {
    TableState t = tableOf("0: #50 A1 1: 21 11: 43 12: #A0 #32");
    std::vector<TableState> positions{t};
    for (const Step s : {Step::move(0, 7, 1), Step::move(1, 7, 1), Step::stock()}) {
        ASSERT_TRUE(apply(t, s, DRAW_ONE).accepted);
        positions.push_back(t);
    }
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(apply(t, Step::undo(), DRAW_ONE).accepted);
    EXPECT_FALSE(apply(t, Step::undo(), DRAW_ONE).accepted);
    EXPECT_EQ(t.redoSteps.size(), 3u) << "an undo of nothing leaves the redo stack alone";
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(apply(t, Step::redo(), DRAW_ONE).accepted);
        // positions[0] is the start, so positions[i] is the table after i steps. Piles alone are
        // compared because t has also counted the undos.
        EXPECT_EQ(t.piles, positions[i].piles);
    }
    const TableState end = t;
    EXPECT_FALSE(apply(t, Step::redo(), DRAW_ONE).accepted);
    EXPECT_EQ(t, end) << "nothing left to redo changes nothing";
}

struct ClearingCase {
    const char* name;
    Step step;
};

TEST(Redo, ANewStepOrAnAutoCollectMakesTheUndoneStepsUnplayable) {
    // A1 is back on pile 0 after the undo, so sending it to foundation 8 instead of 7 is a legal
    // step that differs from the undone one.
    const ClearingCase cases[] = {
        {"another move", Step::move(0, 8, 1)},
        {"a draw", Step::stock()},
        {"an auto-collect tick", Step::collect()},
    };
    for (const ClearingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TableState t = tableOf("0: 50 A1 1: 21 12: 32");
        ASSERT_TRUE(apply(t, Step::move(0, 7, 1), DRAW_ONE).accepted);
        ASSERT_TRUE(apply(t, Step::undo(), DRAW_ONE).accepted);
        // The step has to be accepted for the case to mean anything, since a refused one keeps the
        // redo stack, as the end of this test shows.
        ASSERT_TRUE(apply(t, c.step, DRAW_ONE).accepted);
        EXPECT_TRUE(t.redoSteps.empty());
        const TableState after = t;
        EXPECT_FALSE(apply(t, Step::redo(), DRAW_ONE).accepted);
        EXPECT_EQ(t, after);
    }
    TableState t = tableOf("0: 50 A1 3: 90");
    ASSERT_TRUE(apply(t, Step::move(0, 7, 1), DRAW_ONE).accepted);
    ASSERT_TRUE(apply(t, Step::undo(), DRAW_ONE).accepted);
    EXPECT_FALSE(apply(t, Step::move(3, 0, 1), DRAW_ONE).accepted);
    EXPECT_EQ(t.redoSteps.size(), 1u) << "a refused move is no step and keeps the redo";
}

TEST(Redo, ARecordThePilesNoLongerTakeIsDroppedNotPlayed) {
    TableState t = tableOf("0: 50 3: K0");
    // The back of the stack is tried first, here the move of 50. The draw beneath it could not be
    // played either, as the stock is empty.
    t.redoSteps = {{12, 11, false, 1}, {0, 3, false, 1}};  // 50 cannot go onto K0
    const TableState before = t;
    EXPECT_FALSE(apply(t, Step::redo(), DRAW_ONE).accepted);
    EXPECT_EQ(t.piles, before.piles);
    // Both records go, not just the one that was tried. That is why the piles are compared above
    // and not the whole table.
    EXPECT_TRUE(t.redoSteps.empty());
}

}  // namespace
}  // namespace rulestest
