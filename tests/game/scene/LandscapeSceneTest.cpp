// The table on a screen wider than tall: built there it deals onto the landscape piles; turned
// mid-game it lays every card at rest on the other shape's piles at once, puts a held pick back
// and keeps the game; the rail slides off its own edge; a long pile's fan tightens as it grows;
// a dialog stands in the middle, scaled to the screen's height.
#include <gtest/gtest.h>

#include <cstring>

#include "TableFixture.h"
#include "dialogs/LayerSet.h"
#include "table/RestingPlace.h"

namespace {

using table::Orientation;

class LandscapeSceneTest : public TableFixture {
  protected:
    void TearDown() override {
        uiData::C_OnOff[uiData::LEFT_HANDED] = false;
        std::memcpy(LayerMainUI::LIST_XY, LayerMainUI::LIST_XY_RIGHT, sizeof LayerMainUI::LIST_XY);
        TableFixture::TearDown();
    }

    // The window resized, or the phone turned.
    static void frameOf(float width, float height) {
        engine::Director* director = engine::Director::getInstance();
        director->setDesignFollowsFrame(true);
        director->setFrameSize(width, height);
    }

    // Every card stands still where the table's piles put it for `layout`.
    void expectAllAtRest(const table::PileSpots& layout) const {
        const table::TableState& t = table->getTable();
        for (int p = 0; p < table::PILE_COUNT; ++p) {
            for (int i = 0; i < static_cast<int>(t.piles[p].size()); ++i) {
                SCOPED_TRACE(testing::Message() << "pile " << p << " card " << i);
                const ObjPoker* node = cardAt(p, i);
                EXPECT_EQ(node->getPosition(), table::restingPlaceAt(t, layout, p, i).position);
                EXPECT_EQ(node->getLocalZOrder(), i);
                EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "no flight";
            }
        }
    }

    engine::Node* layoutNode(const char* name) const {
        for (engine::Node* part : table->getChildren()) {
            if (engine::Node* found = part->getChildByName(name)) return found;
        }
        return nullptr;
    }
};

const table::PileSpots& LANDSCAPE = table::LIST_XY_LANDSCAPE_RIGHT;

// A game under way: a long pile, the waste fanned, a foundation begun.
constexpr const char* MID_GAME =
    "0: #K2 #Q3 #J2 #T3 K0 Q1 J0 T1 90 81 70 61 50 3: #41 60 7: A0 20 30 11: 22 52 A2 "
    "12: #K1 #Q0";

TEST_F(LandscapeSceneTest, TurnedMidGameEveryCardRestsOnTheOtherShapesPilesAndTheGameStays) {
    tableAt(MID_GAME);
    const std::string before = text();
    const engine::Vec2 uprightTop = topOf(0);
    // A run held in the hand and dragged half-way when the screen turns.
    touches().dispatchTouchBegan(cardAt(0, 8)->getPosition() + engine::Vec2(0, 60));
    frames(1);
    touches().dispatchTouchMoved({400, 400});
    frames(1);
    ASSERT_TRUE(table->isInTouchMove());

    frameOf(1280, 720);
    EXPECT_EQ(table->getOrientation(), Orientation::Landscape);
    EXPECT_FALSE(table->isInTouchMove()) << "the pick went back to its pile";
    EXPECT_EQ(text(), before) << "the same game";
    expectAllAtRest(LANDSCAPE);
    EXPECT_EQ(table->getOpenCardButton()->getPosition(), engine::Vec2(125, 640));
    EXPECT_EQ(layoutNode("Sprite_base_6")->getPosition(), engine::Vec2(1025, 488));
    EXPECT_EQ(table->getDownPanel()->getPosition(), engine::Vec2(1150, 0));
    EXPECT_EQ(table->getDownPanel()->getContentSize(), engine::Size(130, 720));
    // The touch that began before the turn was cancelled: its release moves nothing.
    touches().dispatchTouchEnded({400, 400});
    frames(1);
    EXPECT_EQ(text(), before);

    // The left hand mirrors the landscape table too.
    uiData::C_OnOff[uiData::LEFT_HANDED] = true;
    table->changeLeftHanded();
    expectAllAtRest(table::LIST_XY_LANDSCAPE_LEFT);
    uiData::C_OnOff[uiData::LEFT_HANDED] = false;
    table->changeLeftHanded();

    frameOf(720, 1280);
    EXPECT_EQ(table->getOrientation(), Orientation::Portrait);
    expectAllAtRest(LayerMainUI::LIST_XY_RIGHT);
    EXPECT_EQ(topOf(0), uprightTop);
    EXPECT_EQ(table->getDownPanel()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(table->getOpenCardButton()->getPosition(), engine::Vec2(660, 1100));
}

TEST_F(LandscapeSceneTest, TableBuiltOnAWideScreenDealsOntoTheLandscapePiles) {
    frameOf(1920, 1080);
    makeTable();
    settle();
    EXPECT_EQ(table->getOrientation(), Orientation::Landscape);
    expectAllAtRest(LANDSCAPE);
    EXPECT_EQ(topOf(6), engine::Vec2(1025, 488 - 6 * 20));
}

TEST_F(LandscapeSceneTest, RailSlidesOffTheRightEdgeAndComesBackAcrossATurn) {
    frameOf(1280, 720);
    makeTable();
    settle();
    engine::Node* rail = table->getDownPanel();
    engine::Node* slide = table->getDownButton(LayerMainUI::SLIDE_BUTTON);
    EXPECT_FLOAT_EQ(slide->getRotation(), -90) << "pointing off the right edge";
    table->modifyDownUI();
    seconds(0.4f);
    EXPECT_EQ(rail->getPosition(), engine::Vec2(1280, 0));
    EXPECT_FLOAT_EQ(slide->getRotation(), 90);
    // Turned while away, the bar stays away below the upright table.
    frameOf(720, 1280);
    EXPECT_EQ(rail->getPosition(), engine::Vec2(0, -130));
    EXPECT_FLOAT_EQ(slide->getRotation(), 180);
    table->modifyDownUI();
    seconds(0.4f);
    EXPECT_EQ(rail->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(slide->getRotation(), 0);
}

TEST_F(LandscapeSceneTest, LongPileTightensAsACardLandsAndItsOtherCardsSlideToTheirNewPlaces) {
    frameOf(1280, 720);
    // Pile 0 fits until one more card: 4 face down and 7 up reach 80 + 300 of its 414 px.
    tableAt("0: #K2 #Q3 #J2 #T3 K0 Q1 J0 T1 90 81 70 1: 61 12: #K1");
    const float secondBefore = cardAt(0, 5)->getPositionY();
    EXPECT_EQ(secondBefore, 488 - 80 - 50) << "the full fan";
    tap(cardAt(1, 0)->getPosition());
    ASSERT_EQ(pile(0).size(), 12u);
    seconds(0.5f);
    expectAllAtRest(LANDSCAPE);
    EXPECT_GT(cardAt(0, 5)->getPositionY(), secondBefore) << "the fan closed up";
    EXPECT_EQ(topOf(0).y, table::LOWEST_CENTRE) << "80 + 350 px of steps squeezed into 414";
}

TEST_F(LandscapeSceneTest, DialogStandsInTheMiddleScaledToTheHeightAndRefitsWhenTurned) {
    frameOf(1280, 720);
    makeTable();
    settle();
    auto* dialog = LayerSet::create();
    ASSERT_NE(dialog, nullptr);
    table->addChild(dialog, LayerMainUI::DIALOG_Z);
    seconds(1);
    engine::Node* page = nullptr;
    for (engine::Node* child : dialog->getChildren()) {
        if (child->getContentSize() == engine::Size(720, 1280)) page = child;
    }
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->getScale(), 720.0f / 1280);
    EXPECT_EQ(page->getPosition(), engine::Vec2((1280 - 405) / 2.0f, 0));
    EXPECT_EQ(dialog->getContentSize(), engine::Size(1280, 720)) << "it grows from the middle";
    frameOf(720, 1280);
    EXPECT_FLOAT_EQ(page->getScale(), 1);
    EXPECT_EQ(page->getPosition(), engine::Vec2(0, 0));
}

}  // namespace
