// Player moves and stock taps as table cases: before, step, after (piles and figures), and what
// each step asks to be seen.
#include "RulesFixture.h"
#include "table/TableRules.h"

namespace rulestest {
namespace {

// A record reads: pile left, pile reached, whether a card was turned up, number of cards. Refused
// cases leave it at its default, as it is not looked at for them.
struct StepCase {
    const char* name;
    const char* before;
    Step step;
    PlayRules rules;
    const char* after;  // nullptr: refused, table unchanged
    MoveStepData record{};
};

// Works through the cases on a fresh table each, so the order of cases does not matter. It returns
// void because the fatal ASSERT below needs that.
void runCases(const std::vector<StepCase>& cases) {
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        TableState t = tableOf(c.before);
        const Outcome out = apply(t, c.step, c.rules);
        if (c.after == nullptr) {
            EXPECT_FALSE(out.accepted);
            // The whole table is compared with a second parse of the same text, so a refused step
            // may not count as a step or leave a record either.
            EXPECT_EQ(t, tableOf(c.before));
            continue;
        }
        EXPECT_TRUE(out.accepted);
        // Both sides go through printTable, so an expected text names just the figures that differ
        // from their defaults. The defaults show in the stock cases: one draw leaves draws=23 of
        // 24, one pass taken leaves passes=2 of 3.
        EXPECT_EQ(printTable(t), textOf(c.after));
        // Parsed tables start without history, so one step makes one record. The check is fatal
        // because back() on an empty history would be undefined; a failure here also skips the
        // remaining cases of the list.
        ASSERT_EQ(t.moveSteps.size(), 1u);
        EXPECT_EQ(t.moveSteps.back(), c.record);
    }
}

// A tableau move earns 5 with or without a card turned up, as the run from pile 0 and the emptied
// pile show. Taking a card back from a foundation adds points as well: 15 becomes 20.
TEST(PlayerMove, ScoresCountsUncoversAndRecords) {
    runCases({
        {"to a foundation scores 15",
         "0: #50 A1",
         Step::move(0, 7, 1),
         DRAW_ONE,
         "0: 50 7: A1 score=15 steps=1",
         {0, 7, true, 1}},
        {"run to a tableau pile scores 5 whatever its length",
         "0: #50 K0 Q1 J0 3:",
         Step::move(0, 3, 3),
         DRAW_ONE,
         "0: 50 3: K0 Q1 J0 score=5 steps=1",
         {0, 3, true, 3}},
        {"foundation back to tableau scores 5",
         "1: 32 7: A1 21 score=15",
         Step::move(7, 1, 1),
         DRAW_ONE,
         "1: 32 21 7: A1 score=20 steps=1",
         {7, 1, false, 1}},
        {"waste card never uncovers",
         "0: 90 11: 50 81",
         Step::move(11, 0, 1),
         DRAW_ONE,
         "0: 90 81 11: 50 score=5 steps=1",
         {11, 0, false, 1}},
        {"uncovering nothing under an open card",
         "0: Q0 J1 2: Q2",
         Step::move(0, 2, 1),
         DRAW_ONE,
         "0: Q0 2: Q2 J1 score=5 steps=1",
         {0, 2, false, 1}},
        {"emptying a pile",
         "0: K0 3:",
         Step::move(0, 3, 1),
         DRAW_ONE,
         "3: K0 score=5 steps=1",
         {0, 3, false, 1}},
    });
}

// The counts and pile numbers include ones outside the table: pile 13 is one past the stock, and
// two cards are asked of a pile of one. Such values have to be refused before they are used to
// index a pile.
TEST(PlayerMove, IllegalOrMalformedMovesChangeNothing) {
    runCases({
        {"wrong colour", "0: 60 1: 70", Step::move(0, 1, 1), DRAW_ONE, nullptr},
        {"run onto a foundation", "0: 30 21 7: 20", Step::move(0, 7, 2), DRAW_ONE, nullptr},
        {"face-down card in the run", "0: #K0 Q1 3:", Step::move(0, 3, 2), DRAW_ONE, nullptr},
        {"to the waste", "0: 30 11: 21", Step::move(0, 11, 1), DRAW_ONE, nullptr},
        {"from the stock", "12: #K0 3:", Step::move(12, 3, 1), DRAW_ONE, nullptr},
        {"onto itself", "0: K0", Step::move(0, 0, 1), DRAW_ONE, nullptr},
        {"more cards than there are", "0: K0", Step::move(0, 3, 2), DRAW_ONE, nullptr},
        {"no cards", "0: K0", Step::move(0, 3, 0), DRAW_ONE, nullptr},
        {"no such pile", "0: K0", Step::move(0, 13, 1), DRAW_ONE, nullptr},
        {"after the win", "0: K0 over", Step::move(0, 3, 1), DRAW_ONE, nullptr},
    });
}

// Cards leave the stock from its end, so drawing three from #A0 #21 #32 #43 lays down 43, 32, 21
// and leaves 21 on top. A tap that draws costs one draw whatever the number of cards; a recycle
// costs none. In draw three a pass is taken when the stock runs empty, not at the recycle. With
// the limit off, the counters may fall below zero.
TEST(StockTap, DrawsRecyclesAndCounters) {
    runCases({
        {"draw one",
         "11: 50 12: #A0 #21",
         Step::stock(),
         DRAW_ONE,
         "11: 50 21 12: #A0 steps=1 draws=23",
         {12, 11, false, 1}},
        {"draw three keeps the order they come in",
         "12: #A0 #21 #32 #43",
         Step::stock(),
         DRAW_THREE,
         "11: 43 32 21 12: #A0 steps=1 draws=23",
         {12, 11, false, 3}},
        {"draw three with two left empties the stock and takes a pass",
         "12: #A0 #21",
         Step::stock(),
         DRAW_THREE,
         "11: 21 A0 steps=1 draws=23 passes=2",
         {12, 11, false, 2}},
        {"draw one never takes a pass",
         "12: #A0",
         Step::stock(),
         DRAW_ONE,
         "11: A0 steps=1 draws=23",
         {12, 11, false, 1}},
        {"recycle turns the waste over, first drawn on top",
         "11: 50 21 A3",
         Step::stock(),
         DRAW_ONE,
         "12: #A3 #21 #50 steps=1",
         {11, 12, false, 3}},
        {"recycle in draw three keeps the counters",
         "11: 50 21 passes=2",
         Step::stock(),
         DRAW_THREE,
         "12: #21 #50 steps=1 passes=2",
         {11, 12, false, 2}},
        {"counters run down unlimited",
         "12: #A0 draws=0 passes=0",
         Step::stock(),
         DRAW_THREE,
         "11: A0 steps=1 draws=-1 passes=-1",
         {12, 11, false, 1}},
        {"draw one limited with draws left",
         "12: #A0 draws=1",
         Step::stock(),
         DRAW_ONE_LIMITED,
         "11: A0 steps=1 draws=0",
         {12, 11, false, 1}},
        {"draw one limited out of draws refuses a draw", "12: #A0 draws=0", Step::stock(),
         DRAW_ONE_LIMITED, nullptr},
        {"draw one limited out of draws refuses a recycle", "11: A0 draws=0", Step::stock(),
         DRAW_ONE_LIMITED, nullptr},
        {"draw three limited out of passes refuses a recycle", "11: A0 passes=0", Step::stock(),
         DRAW_THREE_LIMITED, nullptr},
        {"draw three limited ignores draws",
         "11: A0 draws=0",
         Step::stock(),
         DRAW_THREE_LIMITED,
         "12: #A0 steps=1 draws=0",
         {11, 12, false, 1}},
        {"both empty does nothing", "0: K0", Step::stock(), DRAW_ONE, nullptr},
    });
}

// A figure read from a kept game may stand at its bound; play on from there must neither
// overflow nor leave a table the next launch refuses.
TEST(StepFigures, StayWithinTheirBoundsInPlay) {
    // At the bound a figure stays put while the step itself still goes through: the 15 points are
    // lost, but A1 moves and is recorded. In the third case the draw also empties the stock, so
    // both counters would have dropped.
    runCases({
        {"the score at its most",
         "0: #50 A1 score=1000000000",
         Step::move(0, 7, 1),
         DRAW_ONE,
         "0: 50 7: A1 score=1000000000 steps=1",
         {0, 7, true, 1}},
        {"the steps at their most",
         "12: #A0 steps=1000000000",
         Step::stock(),
         DRAW_ONE,
         "11: A0 steps=1000000000 draws=23",
         {12, 11, false, 1}},
        {"the counters at their least",
         "12: #A0 draws=-1000000000 passes=-1000000000",
         Step::stock(),
         DRAW_THREE,
         "11: A0 steps=1 draws=-1000000000 passes=-1000000000",
         {12, 11, false, 1}},
    });
}

TEST(StockTap, DrawThreeLimitedRunsOutAfterThreePasses) {
    // 24 cards make eight draws of three to a pass. No passes figure is given, so the table starts
    // with the default of three.
    TableState t = tableOf("12: " + std::string("#A0 #21 #32 #43 #50 #61 #72 #83 #90 #T1 #J2 #Q3 "
                                                "#A1 #22 #33 #40 #51 #62 #73 #80 #91 #T2 #J3 #Q0"));
    const char* afterPass[] = {"res/uipoker/flipsmore2.png", "res/uipoker/flipsmore1.png",
                               "res/uipoker/outoffflips.png"};
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        // The first pass starts on a full stock. The recycle at the start of the later ones costs
        // no pass, so two recycles are accepted in all.
        if (pass > 0) {
            EXPECT_TRUE(apply(t, Step::stock(), DRAW_THREE_LIMITED).accepted);
        }
        for (int draw = 0; draw < 8; ++draw) {
            EXPECT_TRUE(apply(t, Step::stock(), DRAW_THREE_LIMITED).stockButtonChanged);
        }
        EXPECT_TRUE(t.piles[STOCK].empty());
        // The picture follows the passes left once the stock is empty: 2, then 1, then 0.
        EXPECT_STREQ(stockButtonImage(t, DRAW_THREE_LIMITED), afterPass[pass]);
    }
    // With no pass left, the recycle that would open a fourth round is refused and the 24 cards
    // stay in the waste.
    EXPECT_FALSE(apply(t, Step::stock(), DRAW_THREE_LIMITED).accepted);
    EXPECT_EQ(t.piles[WASTE].size(), 24u);
}

// Two moves are played on the same table, first a run onto an empty pile and then part of it onto
// an open king, so the second builds on the piles the first has left.
TEST(StepOutcome, MoveToTableauFliesFiftyPixelStepsRaisedAndLocksTouch) {
    TableState t = tableOf("0: #50 K0 Q1 J0 3: #T0 K2");
    const Outcome onEmpty = apply(t, Step::move(0, 1, 3), DRAW_ONE);  // pile 1 is empty
    const float ys[] = {940, 890, 840};  // the first lands on the pile position
    EXPECT_TRUE(onEmpty.locksTouch);
    EXPECT_EQ(onEmpty.sounds, std::vector<std::string_view>{SOUND_MOVE});
    // Three cards fly and a fourth motion turns up the card they uncovered.
    ASSERT_EQ(onEmpty.motions.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Motion& m = onEmpty.motions[i];
        EXPECT_EQ(m.pile, 1);
        EXPECT_EQ(m.index, i);
        // The end of the flight is worked out from t after the step, using the card's new place in
        // pile 1.
        EXPECT_EQ(flightEnd(t, m), engine::Vec2(156, ys[i]));
        EXPECT_FLOAT_EQ(m.duration, 0.1f);
        EXPECT_EQ(m.z, ZOrder::Raised);
        EXPECT_EQ(m.landing, OnLanding::RecoverZorder);
    }
    // The uncovered 50 turns over where it lies, with moves false. It is compared as a whole
    // because flightEnd would fail for a card that stays.
    EXPECT_EQ(onEmpty.motions[3], (Motion{card("50"), 0, 0, false, 0, 0, ZOrder::Keep, Flip::Open,
                                          OnLanding::Nothing}));

    const Outcome onCard = apply(t, Step::move(1, 3, 2), DRAW_ONE);  // Q1 J0 onto K2
    // K0 stays behind and was already open, so there is no turning motion this time.
    ASSERT_EQ(onCard.motions.size(), 2u);
    // On pile 3 the closed T0 stands at 940 and K2 at 920, so Q1 lands at 870 and J0 at 820.
    EXPECT_EQ(flightEnd(t, onCard.motions[1]), engine::Vec2(358, 820));
    EXPECT_EQ(onCard.motions[1].index, 3);
}

TEST(StepOutcome, FoundationMoveShowsLandingAndWasteMoveRefansTheWaste) {
    TableState t = tableOf("7: A1 11: 50 61 72 21");
    const Outcome out = apply(t, Step::move(11, 7, 1), DRAW_ONE);
    EXPECT_EQ(out.landingEffectPile, 7);
    EXPECT_EQ(out.sounds, (std::vector<std::string_view>{SOUND_MOVE, SOUND_LAND}));
    // One motion for the card played and one for each of the three cards left in the waste, from
    // the new top downwards.
    ASSERT_EQ(out.motions.size(), 4u);
    EXPECT_EQ(flightEnd(t, out.motions[0]), engine::Vec2(60, 1100));
    const char* fanned[] = {"72", "61", "50"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Motion& m = out.motions[1 + i];
        EXPECT_EQ(m.card, card(fanned[i]));
        // 72 slides to 555, 61 to 525 and 50 to 495. The 50 already lay at 495, hidden under the
        // third card, and gets a motion all the same.
        EXPECT_EQ(flightEnd(t, m), engine::Vec2(555 - 30.f * i, 1100));
        EXPECT_FLOAT_EQ(m.duration, 0.05f);
    }
}

TEST(StepOutcome, AutoCollectButtonAndWinFollowTheMove) {
    // Q1 leaves and 50 turns up, so no closed card remains. In the second table the move turns up
    // 60, but 50 beneath it and 30 in pile 2 are still closed.
    TableState open = tableOf("0: #50 Q1 1: K0");
    EXPECT_TRUE(apply(open, Step::move(0, 1, 1), DRAW_ONE).showAutoCollect);
    TableState closed = tableOf("0: #50 #60 Q1 1: K0 2: #30 40");
    EXPECT_FALSE(apply(closed, Step::move(0, 1, 1), DRAW_ONE).showAutoCollect);

    // 51 cards lie on the foundations, pile 10 holding suit 3 up to the queen, so that K3 is the
    // one card missing.
    std::string almost =
        "7: A0 20 30 40 50 60 70 80 90 T0 J0 Q0 K0 "
        "8: A1 21 31 41 51 61 71 81 91 T1 J1 Q1 K1 "
        "9: A2 22 32 42 52 62 72 82 92 T2 J2 Q2 K2 "
        "10: A3 23 33 43 53 63 73 83 93 T3 J3 Q3 0: K3";
    TableState t = tableOf(almost);
    // An older record is planted so that the check below shows the win clearing the whole history,
    // not merely leaving out its own move.
    t.moveSteps = {{12, 11, false, 1}};
    const Outcome out = apply(t, Step::move(0, 10, 1), DRAW_ONE);
    EXPECT_TRUE(out.startFinish);
    EXPECT_TRUE(t.isGameOver);
    EXPECT_TRUE(t.moveSteps.empty()) << "a won deal cannot be undone";
    EXPECT_FALSE(apply(t, Step::undo(), DRAW_ONE).accepted);
}

}  // namespace
}  // namespace rulestest
