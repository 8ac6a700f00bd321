// The table as it is built and dealt: piles, faces, positions, figures, widgets; replays; the
// layout made ahead of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "TableFixture.h"
#include "engine/core/PictureNames.h"
#include "engine/core/Ref.h"
#include "table/TableDeal.h"
#include "tools/GameInProgress.h"

namespace {

using DealSceneTest = TableFixture;

TEST_F(DealSceneTest, FreshTableHasTheSeededDealWithOnlyTopsOpenAndFiguresAtZero) {
    srand48(7);
    table::TableState expected = table::tableFromDeal(table::newDealRecord());
    table::dealCard(expected);
    makeTable(7);
    settle();
    EXPECT_EQ(text(), table::printTable(expected));
    for (int p = 0; p <= 6; ++p) {
        SCOPED_TRACE(p);
        ASSERT_EQ(pile(p).size(), static_cast<size_t>(p + 1));
        for (int i = 0; i <= p; ++i) {
            ObjPoker* node = cardAt(p, i);
            EXPECT_EQ(node->isOpen, i == p);
            EXPECT_EQ(node->faceSprite->isVisible(), i == p);
            EXPECT_EQ(node->getPosition(), engine::Vec2(LayerMainUI::LIST_XY[p][0],
                                                        LayerMainUI::LIST_XY[p][1] - 20.0f * i));
            EXPECT_EQ(node->getLocalZOrder(), i);
        }
    }
    EXPECT_EQ(pile(12).size(), 24u);
    for (int i = 0; i < 24; ++i) {
        EXPECT_FALSE(cardAt(12, i)->isOpen);
        EXPECT_EQ(cardAt(12, i)->getPosition(), engine::Vec2(660, 1100));
    }
    for (int p = 7; p <= 11; ++p) EXPECT_TRUE(pile(p).empty());
    std::set<int> ids;
    for (const auto& p : table->getTable().piles) {
        for (const auto& c : p) ids.insert(c.card.rank * 4 + c.card.suit);
    }
    EXPECT_EQ(ids.size(), 52u);
    EXPECT_FALSE(table->isUndoEnabled());
    EXPECT_FALSE(table->isAutoCollectShown());
    EXPECT_EQ(table->getScoreLabel()->getString(), "0");
    EXPECT_EQ(table->getTimeLabel()->getString(), "00/00");
    EXPECT_EQ(table->getStepLabel()->getString(), "0");
    EXPECT_EQ(table->getOpenCardButton()->getNormalTexture(), "res/uipoker/xuanzhutu.png");
    EXPECT_EQ(table->getOpenCardButton()->getPosition(), engine::Vec2(660, 1100));
    EXPECT_TRUE(played("music/fapai.ogg"));
    EXPECT_EQ(uiData::statisticsData[1], 1);
    EXPECT_EQ(sdk->calls.front(), "showBanner 3");
}

TEST_F(DealSceneTest, DealFlightsLandOnTimeAndTheLastTopTurnsAfterLanding) {
    makeTable(3);
    // The 28th card starts after 1.4 s and lands at 1.45 s.
    EXPECT_EQ(cardAt(6, 6)->getPosition(), engine::Vec2(660, 1100));
    seconds(1.40f);
    EXPECT_NE(cardAt(6, 6)->getPosition(), engine::Vec2(661, 820));
    seconds(0.1f);
    EXPECT_EQ(cardAt(6, 6)->getPosition(), engine::Vec2(661, 820));
    EXPECT_TRUE(cardAt(6, 6)->isOpen);
}

TEST_F(DealSceneTest, ReplayDealsTheSameCardsAgainWithoutCountingAGame) {
    makeTable(11);
    settle();
    const std::string dealt = text();
    press(table->getOpenCardButton());
    EXPECT_EQ(uiData::curMoveStep, 1);
    LayerMainUI::gameModeID = LayerMainUI::DAILY_MODE;
    table->replayGame();
    settle();
    EXPECT_EQ(text(), dealt);
    table->replayGame();
    settle();
    EXPECT_EQ(text(), dealt);
    EXPECT_EQ(LayerMainUI::gameModeID, LayerMainUI::DAILY_MODE);
    EXPECT_EQ(uiData::statisticsData[1], 1);
    EXPECT_EQ(uiData::curMoveStep, 0);
    EXPECT_FALSE(table->isUndoEnabled());
    table->newGame();
    settle();
    EXPECT_NE(text(), dealt);
    EXPECT_EQ(LayerMainUI::gameModeID, LayerMainUI::ORDINARY_MODE);
    EXPECT_EQ(uiData::statisticsData[1], 2);
    table->replayHuoJuGame();
    EXPECT_EQ(LayerMainUI::gameModeID, LayerMainUI::HUOJU_MODE);
    EXPECT_EQ(uiData::statisticsData[1], 3);
}

TEST_F(DealSceneTest, LeftHandedTableMirrorsThePiles) {
    uiData::C_OnOff[uiData::LEFT_HANDED] = true;
    makeTable(5);
    settle();
    EXPECT_EQ(cardAt(0, 0)->getPosition(), engine::Vec2(665, 940));
    EXPECT_EQ(cardAt(12, -1)->getPosition(), engine::Vec2(60, 1100));
    EXPECT_EQ(table->getOpenCardButton()->getPosition(), engine::Vec2(60, 1100));
}

// Pressing Play has the window make the pictures of the table's layout ahead: they must be all
// those the table's first frame draws in the saved theme, a fresh deal's or a kept game's, or
// that frame makes them itself.
TEST_F(DealSceneTest, TheLayoutMadeAheadHoldsEveryPictureOfTheTablesFirstFrame) {
    for (int theme : {0, 1, 2}) {
        for (const bool resumed : {false, true}) {
            SCOPED_TRACE(std::to_string(theme) + (resumed ? " resumed" : " dealt"));
            uiData::pokerMode = theme;
            // The last case's table kept its game.
            if (!resumed) std::filesystem::remove(dir / GameInProgress::kFileName);
            GameInProgressFile::resetForTests();
            engine::PictureNames ahead;
            const engine::RefPtr<engine::Node> layout(LayerMainUI::layoutAhead());
            ASSERT_TRUE(layout);
            layout->visit(ahead, engine::Transform::identity(), 255);
            engine::PictureNames first;
            makeTable()->visit(first, engine::Transform::identity(), 255);
            ASSERT_FALSE(first.names.empty());
            for (const std::string& name : first.names) {
                EXPECT_NE(std::find(ahead.names.begin(), ahead.names.end(), name),
                          ahead.names.end())
                    << name;
            }
            table->removeFromParent();
        }
    }
}

// The texts and pictures made ahead are made where the first frame shows them: the piles'
// placeholders and the stock button on the pile positions of the player's hand, undo off.
TEST_F(DealSceneTest, TheLayoutMadeAheadStandsAsTheTablesFirstFrame) {
    for (const bool leftHanded : {false, true}) {
        SCOPED_TRACE(leftHanded ? "left-handed" : "right-handed");
        uiData::C_OnOff[uiData::LEFT_HANDED] = leftHanded;
        const engine::RefPtr<engine::Node> ahead(LayerMainUI::layoutAhead());
        ASSERT_TRUE(ahead);
        makeTable(5);
        engine::Node* root = nullptr;  // the table's layout root holds the placeholders
        for (engine::Node* child : table->getChildren()) {
            if (child->getChildByName("Sprite_base_0")) root = child;
        }
        ASSERT_NE(root, nullptr);
        std::vector<std::string> names = {"Button_open_card"};
        for (int n = 0; n < 13; ++n) names.push_back("Sprite_base_" + std::to_string(n));
        for (const std::string& name : names) {
            EXPECT_EQ(ahead->getChildByName(name)->getPosition(),
                      root->getChildByName(name)->getPosition())
                << name;
            EXPECT_EQ(ahead->getChildByName(name)->isVisible(),
                      root->getChildByName(name)->isVisible())
                << name;
        }
        const auto* undo = ahead->getChildByName("Panel_down")
                               ->getChildByName<engine::Button*>(
                                   LayerMainUI::DOWN_BUTTON_NAMES[LayerMainUI::UNDO_BUTTON]);
        ASSERT_NE(undo, nullptr);
        EXPECT_EQ(undo->isEnabled(), table->isUndoEnabled());
        EXPECT_FALSE(undo->isBright());
        table->removeFromParent();
    }
}

}  // namespace
