// The win dialog: what a win enters into the records, the labels, the save made at once, the
// delayed name entry, and the two buttons over the table or another parent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "RecordsFixture.h"
#include "dialogs/LayerSubmit.h"
#include "dialogs/LayerWinEngine.h"
#include "engine/event/EventListener.h"

namespace {

class WinDialogTest : public RecordsFixture {
  protected:
    LayerWinEngine* openWin(engine::Node* parent) {
        auto* dialog = LayerWinEngine::create();
        EXPECT_NE(dialog, nullptr);
        parent->addChild(dialog, 999);
        frames(1);
        return dialog;
    }

    static std::vector<int> top(const int (&scores)[10]) {
        return {std::begin(scores), std::end(scores)};
    }
};

struct RecordCase {
    const char* name;
    bool drawThree;
    int score;
    int highScore;
    int highScore3Card;
    std::vector<int> tableBefore;  // the mode's table, rows 0.. (the rest 0)
    int dailyTopBefore;
    int expectHigh;  // the mode's best afterwards
    std::vector<int> expectTable;
    bool expectNewStamp;
    int expectDailyTop;
};

void fill(int (&scores)[10], std::string (&times)[10], const std::vector<int>& rows) {
    for (int i = 0; i < 10; ++i) {
        scores[i] = i < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i)] : 0;
        times[i] = "t" + std::to_string(i);
    }
}

std::vector<int> padded(std::vector<int> rows) {
    rows.resize(10, 0);
    return rows;
}

}  // namespace

TEST_F(WinDialogTest, WinEntersTheModesBestAndTableOnlyWhenItRaisesTheBest) {
    const RecordCase cases[] = {
        {"first draw-one win", false, 120, 0, 0, {}, 0, 120, {120}, true, 120},
        {"below the best", false, 300, 500, 0, {500}, 100, 500, {500}, false, 300},
        {"equal to the best", false, 500, 500, 0, {500, 400}, 600, 500, {500, 400}, false, 600},
        {"new record on a full table drops row 9",
         false,
         1000,
         900,
         0,
         {900, 800, 700, 600, 500, 400, 300, 200, 100, 50},
         0,
         1000,
         {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
         true,
         1000},
        {"draw-three win", true, 250, 700, 200, {200}, 0, 250, {250, 200}, true, 250},
        {"score 0 on empty records", false, 0, 0, 0, {}, 0, 0, {}, false, 0},
        // The table lags the best (an older save): the best, not the win, enters.
        {"table behind the best", false, 150, 400, 0, {300}, 0, 400, {400, 300}, true, 150},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "engine_poker_rms_db");
        relaunch();
        uiData::C_OnOff[uiData::DRAW_THREE] = c.drawThree;
        uiData::curScore = c.score;
        uiData::highScore = c.highScore;
        uiData::highScore3Card = c.highScore3Card;
        uiData::dailyTopScore = c.dailyTopBefore;
        int(&scores)[10] = c.drawThree ? uiData::scoreTop3Card : uiData::scoreTop;
        std::string(&times)[10] = c.drawThree ? uiData::scoreTopTime3Card : uiData::scoreTopTime;
        int(&other)[10] = c.drawThree ? uiData::scoreTop : uiData::scoreTop3Card;
        fill(scores, times, c.tableBefore);
        const std::vector<int> otherBefore = top(other);
        const int otherBest = c.drawThree ? c.highScore : c.highScore3Card;

        LayerWinEngine* dialog = openWin(plainParent());

        EXPECT_EQ(c.drawThree ? uiData::highScore3Card : uiData::highScore, c.expectHigh);
        EXPECT_EQ(c.drawThree ? uiData::highScore : uiData::highScore3Card, otherBest);
        EXPECT_EQ(top(scores), padded(c.expectTable));
        EXPECT_EQ(top(other), otherBefore) << "the other mode's table stays";
        EXPECT_EQ(uiData::dailyTopScore, c.expectDailyTop);
        if (c.expectNewStamp) {
            EXPECT_EQ(times[0], "2025/12/20 9:5");
            // Stamps move down with their scores.
            EXPECT_EQ(times[1], "t0");
            EXPECT_EQ(times[9], "t8");
        } else {
            EXPECT_EQ(times[0], "t0");
        }
        dialog->getParent()->removeFromParent();
        frames(1);
    }
}

TEST_F(WinDialogTest, RecordsReachTheSaveBeforeTheDelayedStep) {
    uiData::curScore = 430;
    auto* dialog = LayerWinEngine::create();
    ASSERT_NE(dialog, nullptr);
    plainParent()->addChild(dialog, 999);
    // Killed now: no frame has run, the delayed step has not come.
    relaunch();
    EXPECT_EQ(uiData::highScore, 430);
    EXPECT_EQ(uiData::scoreTop[0], 430);
    EXPECT_EQ(uiData::scoreTopTime[0], "2025/12/20 9:5");
    EXPECT_EQ(uiData::dailyTopScore, 430);
}

TEST_F(WinDialogTest, LabelsShowTheFinalFiguresFromTheFirstFrame) {
    struct Case {
        float seconds;
        const char* time;
    };
    const Case cases[] = {
        {754.9f, "12.34"}, {59.0f, "00.59"}, {6005.0f, "100.05"}, {0.0f, "00.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        uiData::curScore = 345;
        uiData::curMoveStep = 87;
        uiData::curTimeInGame = c.seconds;
        LayerWinEngine* dialog = openWin(plainParent());
        EXPECT_EQ(dialog->getScoreLabel()->getString(), "345");
        EXPECT_EQ(dialog->getTimeLabel()->getString(), c.time);
        EXPECT_EQ(dialog->getStepLabel()->getString(), "87");
        dialog->getParent()->removeFromParent();
        frames(1);
    }
}

TEST_F(WinDialogTest, HighScoreLabelShowsTheBestOfTheModeJustPlayed) {
    uiData::highScore = 900;
    uiData::highScore3Card = 200;
    uiData::curScore = 150;
    uiData::C_OnOff[uiData::DRAW_THREE] = true;
    LayerWinEngine* threes = openWin(plainParent());
    EXPECT_EQ(threes->getHighScoreLabel()->getString(), "200");
    threes->getParent()->removeFromParent();

    uiData::C_OnOff[uiData::DRAW_THREE] = false;
    LayerWinEngine* ones = openWin(plainParent());
    EXPECT_EQ(ones->getHighScoreLabel()->getString(), "900");
}

TEST_F(WinDialogTest, NameEntryOpensHalfASecondLaterAfterADailyGameOnly) {
    for (int mode : {LayerMainUI::DAILY_MODE, LayerMainUI::ORDINARY_MODE, LayerMainUI::HUOJU_MODE,
                     LayerMainUI::CUSTOM_RULES_MODE}) {
        SCOPED_TRACE(mode);
        LayerMainUI::gameModeID = mode;
        sdk->calls.clear();
        engine::Node* parent = plainParent();
        LayerWinEngine* dialog = openWin(parent);
        seconds(0.4f);
        EXPECT_EQ(find<LayerSubmit>(dialog), nullptr);
        EXPECT_TRUE(sdk->calls.empty());
        seconds(0.2f);
        EXPECT_EQ(find<LayerSubmit>(dialog) != nullptr, mode == LayerMainUI::DAILY_MODE);
        EXPECT_EQ(sdk->calls, std::vector<std::string>{"showFullAd passlevel"});
        parent->removeFromParent();
        frames(1);
    }
}

TEST_F(WinDialogTest, NextGameButtonDealsAPlainGameWithUnlimitedPasses) {
    makeTable();
    settle();
    LayerMainUI::gameModeID = LayerMainUI::DAILY_MODE;
    uiData::C_OnOff[uiData::LIMITED_PASSES] = true;
    const int played = uiData::statisticsData[1];
    LayerWinEngine* dialog = openWin(table);
    press(dialog->getButton(1));
    EXPECT_FALSE(uiData::C_OnOff[uiData::LIMITED_PASSES]);
    EXPECT_EQ(LayerMainUI::gameModeID, LayerMainUI::ORDINARY_MODE);
    EXPECT_EQ(uiData::statisticsData[1], played + 1);
    EXPECT_EQ(find<LayerWinEngine>(scene), nullptr);
}

TEST_F(WinDialogTest, ButtonsOverAnotherParentOnlyClose) {
    const int played = uiData::statisticsData[1];
    uiData::C_OnOff[uiData::LIMITED_PASSES] = true;
    LayerWinEngine* dialog = openWin(plainParent());
    press(dialog->getButton(1));
    EXPECT_EQ(find<LayerWinEngine>(scene), nullptr);
    EXPECT_EQ(uiData::statisticsData[1], played);

    dialog = openWin(plainParent());
    press(dialog->getButton(0));
    EXPECT_EQ(find<LayerWinEngine>(scene), nullptr);
}

TEST_F(WinDialogTest, CloseLeavesTheFinishedTableAndTheMode) {
    makeTable();
    settle();
    LayerMainUI::gameModeID = LayerMainUI::DAILY_MODE;
    const std::string before = text();
    LayerWinEngine* dialog = openWin(table);
    press(dialog->getButton(0));
    EXPECT_EQ(find<LayerWinEngine>(scene), nullptr);
    EXPECT_EQ(text(), before);
    EXPECT_EQ(LayerMainUI::gameModeID, LayerMainUI::DAILY_MODE);
}

TEST_F(WinDialogTest, BackKeyAsksToQuitOnceAndKeepsTheDialog) {
    makeTable();
    settle();
    openWin(table);
    sdk->calls.clear();
    touches().dispatchKeyReleased(engine::kKeyCodeBack);
    frames(1);
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "onQuit"), 1);
    EXPECT_NE(find<LayerWinEngine>(scene), nullptr);
}
