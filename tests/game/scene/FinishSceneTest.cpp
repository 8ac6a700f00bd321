// The finish of a won deal on the real table: the 52 cards flying the show's path one after
// another and landing back in order, the all-clear effect, one win recorded and one win
// dialog; and a new deal or replay in the middle leaving nothing of the finish behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "daily/LayerDaily.h"
#include "dialogs/LayerWinEngine.h"
#include "table/Tools.h"

namespace {

class FinishSceneTest : public TableFixture {
  protected:
    // The winning tap, with the random generator set so that the show flies `pattern`.
    void winWithPattern(int pattern) {
        long seed = 0;
        for (;; ++seed) {
            srand48(seed);
            if (Tools::getRandomInt(100) % 2 == pattern) break;
        }
        srand48(seed);
        tap(topOf(0));
        ASSERT_TRUE(table->getTable().isGameOver);
        ASSERT_EQ(table->getXiPaiPattern(), pattern);
    }

    std::vector<ObjPoker*> foundationCards() const {
        std::vector<ObjPoker*> cards;
        for (int f = 7; f <= 10; ++f) {
            for (int i = 0; i < 13; ++i) cards.push_back(cardAt(f, i));
        }
        return cards;
    }

    std::vector<LayerWinEngine*> winDialogs() const {
        std::vector<LayerWinEngine*> found;
        for (engine::Node* child : table->getChildren()) {
            if (auto* d = dynamic_cast<LayerWinEngine*>(child)) found.push_back(d);
        }
        return found;
    }

    static engine::Vec2 spot(int pile) {
        return {float(LayerMainUI::LIST_XY[pile][0]), float(LayerMainUI::LIST_XY[pile][1])};
    }
};

TEST_F(FinishSceneTest, AllFiftyTwoFlyThePathOneAfterAnotherAndLandBackInOrder) {
    struct Path {
        int pattern;
        std::vector<engine::Vec2> corners;
    } paths[] = {
        {0, {{110, 460}, {360, 820}, {610, 460}}},
        {1, {{360, 890}, {160, 360}, {610, 640}, {110, 640}, {560, 360}}},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.pattern);
        tableAt(ONE_MOVE_FROM_WIN);
        for (LayerWinEngine* dialog : winDialogs()) dialog->removeFromParent();  // the last case's
        winWithPattern(path.pattern);
        const std::vector<ObjPoker*> cards = foundationCards();
        float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const engine::Vec2& c : path.corners) {
            minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        }
        // No foundation lies inside the path's box, so a card inside it has joined the show.
        const auto onPath = [&](const ObjPoker* card) {
            const engine::Vec2 at = card->getPosition();
            return at.x >= minX - 0.01f && at.x <= maxX + 0.01f && at.y >= minY - 0.01f &&
                   at.y <= maxY + 0.01f;
        };
        std::map<const ObjPoker*, int> left;  // the frame on which each card joined
        int frame = 0;
        for (; frame < 600 && left.size() < cards.size(); ++frame) {
            frames(1);
            for (const ObjPoker* card : cards) {
                if (!left.count(card) && onPath(card)) left[card] = frame;
            }
        }
        ASSERT_EQ(left.size(), 52u) << "every card takes part";
        EXPECT_LE(frame, 100) << "all gone within about 1.6 s";
        for (size_t i = 1; i < cards.size(); ++i) {
            EXPECT_LE(left[cards[i - 1]], left[cards[i]])
                << "foundations 7 to 10, ace to king: card " << i;
        }
        EXPECT_LT(left[cards[0]], left[cards[51]]) << "one after another, not all at once";
        seconds(0.5f);
        for (const ObjPoker* card : cards) {
            EXPECT_TRUE(card->isOpen);
            EXPECT_TRUE(card->faceSprite->isVisible());
            EXPECT_GT(card->getNumberOfRunningActions(), 0u) << "circling for ever";
            EXPECT_TRUE(onPath(card));
        }
        EXPECT_FALSE(table->getAllClearNode()->isVisible());
        seconds(1.5f);  // past the 100th tick of 0.03 s
        for (int f = 7; f <= 10; ++f) {
            for (int i = 0; i < 13; ++i) {
                const ObjPoker* card = cardAt(f, i);
                EXPECT_EQ(card->getData(), (PokerData{i + 1, f - 7}));
                EXPECT_EQ(card->getPosition(), spot(f));
                EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
            }
        }
        EXPECT_TRUE(table->getAllClearNode()->isVisible()) << "the all-clear follows at once";
        EXPECT_TRUE(audio->loopingEffects.empty()) << "the shuffle sound ends with the flight";
        EXPECT_TRUE(played("music/clear_ani.mp3"));
    }
}

TEST_F(FinishSceneTest, AllClearEndsInOneWinDialogAndOneRecordedWin) {
    tableAt(ONE_MOVE_FROM_WIN);
    LayerMainUI::gameModeID =
        LayerMainUI::DAILY_MODE;  // a daily deal, picked for day 17 of the calendar's row 1
    LayerDaily::curRmsID = 1;
    LayerDaily::showSelectDay = 17;
    uiData::curScore = 120;
    winWithPattern(0);
    seconds(3.6f);
    ASSERT_TRUE(table->getAllClearNode()->isVisible());
    EXPECT_TRUE(winDialogs().empty()) << "not before the effect ends";
    EXPECT_EQ(uiData::statisticsData[0], 0);
    seconds(2);
    EXPECT_FALSE(table->getAllClearNode()->isVisible());
    ASSERT_EQ(winDialogs().size(), 1u);
    EXPECT_EQ(winDialogs()[0]->getLocalZOrder(), 999);
    EXPECT_EQ(uiData::statisticsData[0], 1);
    EXPECT_EQ(uiData::statisticsData1Card[0], 1);
    EXPECT_EQ(uiData::dailyData[1][17], 1);
    seconds(5);
    EXPECT_EQ(winDialogs().size(), 1u);
    EXPECT_EQ(uiData::statisticsData[0], 1) << "recorded once";
    EXPECT_EQ(uiData::dailyData[1][17], 1);
    uiData::resetForTests();
    uiData::getInstance();
    EXPECT_EQ(uiData::statisticsData[0], 1) << "and saved";
    EXPECT_EQ(uiData::dailyData[1][17], 1);
    LayerMainUI::gameModeID = LayerMainUI::ORDINARY_MODE;
    LayerDaily::curRmsID = LayerDaily::showSelectDay = 0;
}

// The pause menu stays reachable during the finish; its deals must not leave the show working
// on removed cards, a sound looping, or a win dialog opening for the new deal.
TEST_F(FinishSceneTest, NewDealOrReplayInTheMiddleLeavesNoTraceOfTheFinish) {
    enum class Deal { New, Replay };
    struct Case {
        const char* name;
        Deal deal;
        float at;
    } cases[] = {
        {"new deal while the first cards fly", Deal::New, 0.5f},
        {"replay with all cards circling", Deal::Replay, 2.0f},
        {"new deal during the all-clear", Deal::New, 4.0f},
        {"replay during the all-clear", Deal::Replay, 4.0f},
    };
    makeTable(5);
    settle();
    const std::vector<PokerData> dealt = table->getTable().dealRecord;
    int wins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table::TableState won = table::parseTable(ONE_MOVE_FROM_WIN).value();
        won.dealRecord = dealt;
        table->setTableForTests(won);
        frames(1);
        tap(topOf(0));
        seconds(c.at);
        c.deal == Deal::New ? table->newGame() : table->replayGame();
        seconds(8);
        EXPECT_TRUE(winDialogs().empty());
        EXPECT_EQ(uiData::statisticsData[0], ++wins);  // the win cut short still counts
        EXPECT_TRUE(audio->loopingEffects.empty());
        EXPECT_FALSE(table->getAllClearNode()->isVisible());
        EXPECT_FALSE(table->getTable().isGameOver);
        if (c.deal == Deal::Replay) {
            EXPECT_EQ(table->getTable().dealRecord, dealt);
        }
        int nodes = 0;
        for (engine::Node* child : table->getChildren())
            nodes += dynamic_cast<ObjPoker*>(child) != nullptr;
        EXPECT_EQ(nodes, 52) << "no card of the won deal left behind";
        for (int p = 0; p < 13; ++p) {
            for (int i = 0; i < static_cast<int>(pile(p).size()); ++i) {
                const ObjPoker* card = cardAt(p, i);
                EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
                EXPECT_EQ(card->isOpen, pile(p)[i].isOpen);
            }
        }
        for (int j = 0; j < 7; ++j) EXPECT_EQ(topOf(j), spot(j) + engine::Vec2(0, -20.0f * j));
    }
}

}  // namespace
