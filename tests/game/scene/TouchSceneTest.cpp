// The player's hand through the real touch path: taps, drags, drops by overlap, refusals,
// the move lock, touches on nothing, cancelled touches.
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace {

using TouchSceneTest = TableFixture;

// Fillers keep the tableau piles that a case does not use from being empty; their tops take
// nothing the cases move.
constexpr const char* FILL = " 1: #J1 K3 2: #J2 K1 4: #J3 Q0 5: #T1 K2 6: #T2 Q3";

TEST_F(TouchSceneTest, TapSendsTheCardWhereTheRulesSay) {
    struct Case {
        const char* name;
        std::string table;
        int pile;
        engine::Vec2 offset;  // from the pile's top card
        std::string expected;
        int score;
    } cases[] = {
        {"lone king to the empty pile",
         std::string("0: K0") + FILL,
         0,
         {},
         std::string("3: K0") + FILL,
         5},
        {"lone ace to the next empty foundation",
         std::string("0: #90 7: A0") + FILL,
         7,
         {},
         std::string("0: #90 8: A0") + FILL,
         15},
        {"a foundation before a tableau pile",
         std::string("0: #90 20 3: 31 7: A0") + FILL,
         0,
         {},
         std::string("0: 90 3: 31 7: A0 20") + FILL,
         15},
        {"two picked never go to a foundation",
         std::string("0: #90 30 21 3: 41 7: A0 20") + FILL,
         0,
         {0, 90},
         std::string("0: 90 3: 41 30 21 7: A0 20") + FILL,
         5},
        {"waste top to a tableau pile",
         std::string("0: #90 J0 3: 92 11: 30 81") + FILL,
         11,
         {},
         std::string("0: #90 J0 3: 92 81 11: 30") + FILL,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tableAt(c.table);
        tap(topOf(c.pile) + c.offset);
        seconds(0.5f);
        EXPECT_EQ(text(), textOf(c.expected + " score=" + std::to_string(c.score) +
                                 " steps=1 draws=24 passes=3"));
        EXPECT_EQ(uiData::curScore, c.score);
        EXPECT_EQ(uiData::curMoveStep, 1);
        EXPECT_FALSE(table->isInTouchMove());
        EXPECT_TRUE(played("music/pai_03_move.ogg"));
    }
}

TEST_F(TouchSceneTest, TappingTheLoneKingAgainMovesItOnAndScoresAgain) {
    tableAt(std::string("0: K0") + FILL);
    tap(topOf(0));
    seconds(0.3f);
    tap(topOf(3));
    seconds(0.3f);
    EXPECT_EQ(text(), textOf(std::string("0: K0") + FILL + " score=10 steps=2"));
}

TEST_F(TouchSceneTest, MovedCardsLandFiftyBelowTheTopAndTurnTheUncoveredCard) {
    tableAt(std::string("0: #90 30 21 3: #K0 41") + FILL);
    const engine::Vec2 onto = topOf(3);
    tap(cardAt(0, 1)->getPosition() + engine::Vec2(0, 50));
    seconds(0.5f);
    EXPECT_EQ(cardAt(3, 2)->getPosition(), onto + engine::Vec2(0, -50));
    EXPECT_EQ(cardAt(3, 3)->getPosition(), onto + engine::Vec2(0, -100));
    EXPECT_EQ(cardAt(3, 2)->getLocalZOrder(), 2);
    EXPECT_EQ(cardAt(3, 3)->getLocalZOrder(), 3);
    EXPECT_TRUE(cardAt(0, 0)->isOpen);
    EXPECT_TRUE(cardAt(0, 0)->faceSprite->isVisible());
    EXPECT_EQ(table->getTable().moveSteps.back(), (MoveStepData{0, 3, true, 2}));
}

TEST_F(TouchSceneTest, DropGoesToTheLowestAcceptingPileItOverlaps) {
    tableAt("0: #T3 1: #J3 2: 92 3: 90 4: #Q3 5: #K0 81 70 61 6: #K3");
    const engine::Vec2 grab = cardAt(5, 1)->getPosition() + engine::Vec2(0, 55);
    // The run's bottom card ends between piles 2 and 3, overlapping both tops.
    const engine::Vec2 bottomAt(307, 890);
    drag(grab, grab + (bottomAt - cardAt(5, 1)->getPosition()));
    seconds(0.5f);
    EXPECT_EQ(text(),
              textOf("0: #T3 1: #J3 2: 92 81 70 61 3: 90 4: #Q3 5: K0 6: #K3 score=5 steps=1"));
    EXPECT_EQ(cardAt(2, 3)->getPosition(), engine::Vec2(257, 790));
}

TEST_F(TouchSceneTest, RefusedDropSlidesBackAndChangesNothing) {
    tableAt("0: #T3 1: #J3 2: #92 3: #93 4: #Q3 5: #K0 81 70 63 6: #K3 7: A1 21 31 41 51 61 71");
    const std::string before = text();
    const engine::Vec2 home[] = {cardAt(5, 1)->getPosition(), cardAt(5, 2)->getPosition(),
                                 cardAt(5, 3)->getPosition()};
    const engine::Vec2 grab = home[0] + engine::Vec2(0, 55);
    // A run of three onto a foundation whose top it would fit as a single card.
    drag(grab, grab + (engine::Vec2(60, 1100) - home[0]));
    seconds(0.5f);
    EXPECT_EQ(text(), before);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cardAt(5, i + 1)->getPosition(), home[i]);
        EXPECT_EQ(cardAt(5, i + 1)->getLocalZOrder(), i + 1);
    }
    EXPECT_EQ(uiData::curMoveStep, 0);
    EXPECT_TRUE(table->getTable().moveSteps.empty());
}

TEST_F(TouchSceneTest, RefusedTapShakesInPlace) {
    tableAt(std::string("0: #90 50") + FILL);
    const std::string before = text();
    const engine::Vec2 home = topOf(0);
    tap(home);
    EXPECT_TRUE(played("music/shake.ogg"));
    seconds(0.3f);
    EXPECT_EQ(text(), before);
    EXPECT_EQ(topOf(0), home);
    EXPECT_EQ(cardAt(0, 1)->getLocalZOrder(), 1);
    EXPECT_FALSE(table->isMoveAniRunning());
}

TEST_F(TouchSceneTest, SubPixelMovementStaysATap) {
    tableAt(std::string("0: #90 20 7: A0") + FILL);
    const engine::Vec2 at = topOf(0);
    touches().dispatchTouchBegan(at);
    touches().dispatchTouchMoved(at + engine::Vec2(0.6f, -0.9f));
    touches().dispatchTouchEnded(at + engine::Vec2(0.6f, -0.9f));
    seconds(0.3f);
    EXPECT_EQ(pile(7).size(), 2u);
}

// The table's hand fields read the game's hand: the pile, where the touch began, where the
// bottom card rested, and the drag from the first whole pixel.
TEST_F(TouchSceneTest, AHeldPickReadsAsTheTablesFields) {
    tableAt("0: #T3 1: #J3 2: #92 3: #93 4: #Q3 5: #K0 81 70 63 6: #K3 7: A1 21 31 41 51 61 71");
    const engine::Vec2 rest = cardAt(5, 1)->getPosition();
    const engine::Vec2 grab = rest + engine::Vec2(0, 55);
    touches().dispatchTouchBegan(grab);
    EXPECT_EQ(table->pickFromPile(), 5);
    EXPECT_EQ(table->touchBeginPos(), grab);
    EXPECT_EQ(table->pickStartPos(), rest);
    touches().dispatchTouchMoved(grab + engine::Vec2(0.6f, -0.9f));
    EXPECT_FALSE(table->isDragged());
    touches().dispatchTouchMoved(grab + engine::Vec2(-200, -300));
    EXPECT_TRUE(table->isDragged());
    EXPECT_EQ(table->pickStartPos(), rest) << "where it rests, not where it is dragged";
    touches().dispatchTouchEnded(grab + engine::Vec2(-200, -300));
    EXPECT_TRUE(table->isMoveAniRunning()) << "the refused drop slides back";
    seconds(0.5f);
    EXPECT_EQ(table->pickFromPile(), 0);
    EXPECT_FALSE(table->isDragged());
    EXPECT_FALSE(table->isMoveAniRunning());
}

TEST_F(TouchSceneTest, TouchesOnNothingOrUnpickableCardsSlideTheBar) {
    tableAt(std::string("0: #90 50 12: #A3") + FILL);
    struct Case {
        const char* name;
        engine::Vec2 at;
    } cases[] = {
        {"empty cloth", {360, 600}},
        {"face-down tableau card", {55, 1000}},
        {"a spot between the piles", {106, 700}},
    };
    bool hidden = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tap(c.at);
        hidden = !hidden;
        EXPECT_EQ(table->getIsDownPanelHidden(), hidden);
    }
    seconds(0.5f);
    EXPECT_EQ(table->getDownPanel()->getPosition(), engine::Vec2(0, -130));
    EXPECT_EQ(table->getDownButton(LayerMainUI::SLIDE_BUTTON)->getRotation(), 180);
}

TEST_F(TouchSceneTest, SecondTouchDuringTheMoveFlightPicksNothing) {
    tableAt(std::string("0: #90 20 3: 31 7: A0 8: A1 21") + FILL);
    tap(topOf(0));  // flies to the foundation for 0.1 s
    EXPECT_TRUE(table->isMoveAniRunning());
    const std::string after = text();
    tap(topOf(3));
    EXPECT_EQ(text(), after);
    EXPECT_TRUE(table->getIsDownPanelHidden());
    seconds(0.3f);
    EXPECT_FALSE(table->isMoveAniRunning());
    tap(topOf(3));
    seconds(0.3f);
    EXPECT_NE(text(), after);
}

TEST_F(TouchSceneTest, CancelledTouchKeepsThePickForTheNextTouch) {
    tableAt(std::string("0: #90 20 3: 31") + FILL);
    const engine::Vec2 start = topOf(0);
    touches().dispatchTouchBegan(start);
    touches().dispatchTouchCancelled(start);
    EXPECT_TRUE(table->isInTouchMove());
    // The next touch drags the same pick from where the first began.
    touches().dispatchTouchBegan({500, 300});
    touches().dispatchTouchMoved(start + (topOf(3) - start) + engine::Vec2(0, -50));
    touches().dispatchTouchEnded(start + (topOf(3) - start) + engine::Vec2(0, -50));
    seconds(0.3f);
    EXPECT_EQ(text(), textOf(std::string("0: 90 3: 31 20") + FILL + " score=5 steps=1"));
}

// A held pick goes home before the stock button changes the piles, so the dragged card and
// the piles never disagree.
TEST_F(TouchSceneTest, StockPressWhileAPickIsHeldReturnsThePickFirst) {
    tableAt(std::string("0: #90 3: 31 11: 20 12: #51 #61") + FILL);
    const engine::Vec2 home = topOf(11);
    touches().dispatchTouchBegan(home);
    touches().dispatchTouchMoved(home + engine::Vec2(-200, -300));
    touches().dispatchTouchCancelled(home + engine::Vec2(-200, -300));
    press(table->getOpenCardButton());
    seconds(0.5f);
    EXPECT_FALSE(table->isInTouchMove());
    EXPECT_EQ(text(),
              textOf(std::string("0: #90 3: 31 11: 20 61 12: #51") + FILL + " steps=1 draws=23"));
    EXPECT_EQ(cardAt(11, 0)->getPosition(), engine::Vec2(525, 1100));
    EXPECT_EQ(cardAt(11, 0)->getLocalZOrder(), 0);
    tap(topOf(11) + engine::Vec2(-100, -400));  // nothing picked: the bar slides
    EXPECT_TRUE(table->getIsDownPanelHidden());
}

}  // namespace
