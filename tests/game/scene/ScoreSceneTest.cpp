// The running figures on their labels, the clock, and the statistics of new deals and wins.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "records/Statistics.h"
#include "tools/uiRms.h"

namespace {

using ScoreSceneTest = TableFixture;

TEST_F(ScoreSceneTest, LabelsShowScoreMinutesSecondsAndSteps) {
    tableAt("0: #90 20 1: 31 7: A0 8: A1");
    EXPECT_EQ(table->getTimeLabel()->getString(), "00/00");
    seconds(3);
    EXPECT_EQ(uiData::curTimeInGame, 0.0f);  // no step yet, no clock
    tap(topOf(0));
    seconds(65);
    EXPECT_EQ(table->getScoreLabel()->getString(), "15");
    EXPECT_EQ(table->getStepLabel()->getString(), "1");
    EXPECT_EQ(table->getTimeLabel()->getString(), "01/05");
    uiData::curTimeInGame = 100 * 60 + 7.9f;  // minutes are not capped
    frames(1);
    EXPECT_EQ(table->getTimeLabel()->getString(), "100/07");
}

TEST_F(ScoreSceneTest, UndoTakesThePointsBackButNeverBelowZero) {
    tableAt("0: #90 20 1: #K3 31 7: A0");
    tap(topOf(0));  // 2 to the foundation: 15
    seconds(0.3f);
    tap(topOf(7));  // and back onto the 3: 20
    seconds(0.3f);
    EXPECT_EQ(uiData::curScore, 20);
    press(table->getDownButton(LayerMainUI::UNDO_BUTTON));
    seconds(0.3f);
    EXPECT_EQ(uiData::curScore, 15);
    press(table->getDownButton(LayerMainUI::UNDO_BUTTON));
    seconds(0.3f);
    EXPECT_EQ(uiData::curScore, 0);
    EXPECT_EQ(uiData::curMoveStep, 4);
    EXPECT_EQ(table->getScoreLabel()->getString(), "0");
}

TEST_F(ScoreSceneTest, ModeNameShowsTheKindOfDeal) {
    makeTable();
    for (int mode : {LayerMainUI::ORDINARY_MODE, LayerMainUI::HUOJU_MODE, LayerMainUI::DAILY_MODE,
                     LayerMainUI::CUSTOM_RULES_MODE}) {
        LayerMainUI::gameModeID = mode;
        frames(1);
        EXPECT_EQ(table->getModeNameTimeline()->getCurrentFrame(), mode * 5);
    }
}

TEST_F(ScoreSceneTest, NewDealsCountPlayedPerDrawModeAndAreSaved) {
    makeTable();
    uiData::C_OnOff[uiData::DRAW_THREE] = true;
    table->newGame();
    table->replayGame();
    EXPECT_EQ(uiData::statisticsData[1], 2);
    EXPECT_EQ(uiData::statisticsData1Card[1], 1);
    EXPECT_EQ(uiData::statisticsData3Card[1], 1);
    uiData::resetForTests();
    uiData::getInstance();
    EXPECT_EQ(uiData::statisticsData[1], 2);
    EXPECT_EQ(uiData::statisticsData3Card[1], 1);
}

TEST_F(ScoreSceneTest, WinsKeepTheBestScoreTimeAndMoveCountAndTheRate) {
    makeTable();
    uiData::C_OnOff[uiData::DRAW_THREE] = true;
    table->newGame();
    table->newGame();  // three played, two of them in draw three
    struct Win {
        int score;
        float seconds;
        int steps;
    } wins[] = {{120, 95.7f, 80}, {100, 90.2f, 100}};
    for (const Win& w : wins) {
        uiData::curScore = w.score;
        uiData::curTimeInGame = w.seconds;
        uiData::curMoveStep = w.steps;
        LayerMainUI::statisicWinData(table->wonDeal());
    }
    const int expectedAll[6] = {2, 3, 90, 80, 120, 66};
    const int expectedThree[6] = {2, 2, 90, 80, 120, 100};
    const int expectedOne[6] = {0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(uiData::statisticsData[i], expectedAll[i]);
        EXPECT_EQ(uiData::statisticsData3Card[i], expectedThree[i]);
        EXPECT_EQ(uiData::statisticsData1Card[i], expectedOne[i]);
    }
}

TEST_F(ScoreSceneTest, TheWinningTapStopsTheClockRunsTheFinishAndRecordsTheWinOnce) {
    tableAt(ONE_MOVE_FROM_WIN);
    uiData::curMoveStep = 0;
    tap(topOf(0));
    EXPECT_TRUE(table->getTable().isGameOver);
    EXPECT_TRUE(table->getTable().moveSteps.empty());
    const float clock = uiData::curTimeInGame;
    seconds(1);
    EXPECT_EQ(uiData::curTimeInGame, clock);
    EXPECT_TRUE(played("music/card_shuffle.ogg"));
    EXPECT_EQ(uiData::statisticsData[0], 0);
    seconds(6);  // 100 ticks of the flight show, then the all-clear effect
    EXPECT_EQ(uiData::statisticsData[0], 1);
    EXPECT_TRUE(audio->loopingEffects.empty());
    for (int f = 7; f <= 10; ++f) {
        ASSERT_EQ(pile(f).size(), 13u);
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(cardAt(f, i)->getPosition(),
                      engine::Vec2(LayerMainUI::LIST_XY[f][0], LayerMainUI::LIST_XY[f][1]));
    }
    tap(topOf(7));  // a won table picks nothing
    seconds(5);
    EXPECT_EQ(uiData::statisticsData[0], 1);
    EXPECT_EQ(pile(7).size(), 13u);
}

// A new deal in the middle of the finish leaves a clean table; the win it cut short still
// counts, once, with its score among the bests.
TEST_F(ScoreSceneTest, NewDealDuringTheFinishStopsItAndKeepsTheWin) {
    for (float at : {0.0f, 1.0f, 2.2f, 3.5f}) {
        SCOPED_TRACE(at);
        tableAt(ONE_MOVE_FROM_WIN);
        const int won = uiData::statisticsData[records::STAT_WON];
        tap(topOf(0));
        const int score = uiData::curScore;
        seconds(at);
        table->newGame();
        seconds(8);
        EXPECT_EQ(uiData::statisticsData[records::STAT_WON], won + 1);
        EXPECT_EQ(uiData::statisticsData[records::STAT_BEST_SCORE], score);
        EXPECT_TRUE(audio->loopingEffects.empty());
        EXPECT_FALSE(table->getTable().isGameOver);
        EXPECT_EQ(pile(12).size(), 24u);
        EXPECT_EQ(cardAt(0, 0)->getPosition(), engine::Vec2(55, 940));
    }
}

}  // namespace
