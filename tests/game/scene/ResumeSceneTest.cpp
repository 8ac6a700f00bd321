// The real table over launches: the game on the table is kept in its file and the next Play
// goes on with it, cards at rest and nothing flying, the same game for the statistics, the
// clock and the daily calendar, and undo taking back what it took back before; a won game,
// one of other stock rules or a damaged file give a fresh deal, and a win the game closed on
// before recording it is recorded then, once; nothing is written on a frame where nothing
// changed.
#include <gmock/gmock.h>

#include <fstream>

#include "../table/RandomPlay.h"
#include "../tools/FaultyFileOps.h"
#include "TableFixture.h"
#include "daily/LayerDaily.h"
#include "records/RecordsText.h"
#include "records/Statistics.h"
#include "table/RestingPlace.h"
#include "tools/GameInProgressFile.h"
#include "tools/uiRms.h"

namespace {

class ResumeScene : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }

    // A new launch on the same folder: the table gone, the store read again from the save,
    // nothing else remembered; then Play builds the table.
    LayerMainUI* relaunch() {
        table->removeFromParent();
        table = nullptr;
        uiData::resetForTests();
        uiData::getInstance();
        GameInProgressFile::resetForTests();
        LayerMainUI::gameModeID = LayerMainUI::ORDINARY_MODE;
        LayerDaily::showSelectYear = LayerDaily::showSelectMon = LayerDaily::showSelectDay = 0;
        LayerDaily::curRmsID = 0;
        return makeTable(77);
    }

    // A game under way on the table, kept by the frame that follows.
    table::TableState playSomeWay(rulestest::PlayRules rules = rulestest::DRAW_ONE) {
        makeTable();
        settle();
        const table::TableState t = rulestest::richPosition(rules);
        table->setTableForTests(t);
        frames(1);
        return t;
    }

    bool everyCardAtRestAndStill() const {
        for (const table::Pile& p : table->getTable().piles) {
            for (const table::TableCard& c : p) {
                const ObjPoker* node = table->nodeOf(c.card);
                const table::RestingPlace rest =
                    table::restingPlace(table->getTable(), LayerMainUI::LIST_XY, c.card);
                if (node->getPosition() != rest.position || node->getLocalZOrder() != rest.z ||
                    node->getNumberOfRunningActions() != 0) {
                    return false;
                }
            }
        }
        return true;
    }

    std::filesystem::path kept() const { return dir / GameInProgress::kFileName; }
    std::string keptBytes() const {
        std::ifstream in(kept(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The win of a daily deal picked for 17 December (the calendar's row 1), with a score
    // above every best, by the player's tap or by the auto-collect, whose tick after the last
    // card ends the game; returns the score it won with.
    int winADailyDeal(bool collected = false) {
        makeTable();
        settle();
        table::TableState t = *table::parseTable(ONE_MOVE_FROM_WIN);
        t.dealRecord = table->getTable().dealRecord;
        t.score = 640;
        t.steps = 90;  // steps taken to get here
        table->setTableForTests(t);
        LayerMainUI::gameModeID = LayerMainUI::DAILY_MODE;
        LayerDaily::showSelectYear = 2025;
        LayerDaily::showSelectMon = 12;
        LayerDaily::showSelectDay = 17;
        LayerDaily::curRmsID = 1;
        uiData::dailyData[1][0] = 12;
        frames(1);
        if (collected) {
            table->autoCollectPokerToA();
            frames(1);
            table->autoCollectPokerToA();
        } else {
            tap(topOf(0));
        }
        EXPECT_TRUE(table->getTable().isGameOver);
        return uiData::curScore;
    }

    std::vector<std::string> logLines;
};

TEST_F(ResumeScene, TheGameGoesOnWhereItStoodAndUndoesAsBefore) {
    const table::TableState before = playSomeWay();
    uiData::curTimeInGame = 75.5f;
    LayerMainUI::gameModeID = LayerMainUI::DAILY_MODE;
    LayerDaily::showSelectYear = 2025;
    LayerDaily::showSelectMon = 12;
    LayerDaily::showSelectDay = 17;
    LayerDaily::curRmsID = 1;
    frames(1);
    const int played = uiData::statisticsData[records::STAT_PLAYED];
    uiData::statisticsData[records::STAT_WON] = played;  // every game won so far: 100%
    uiRms::writeRMS();

    relaunch();
    EXPECT_TRUE(table->isResumed());
    EXPECT_EQ(uiData::statisticsData[records::STAT_WIN_RATE], 100) << "no deal worked it out";
    EXPECT_EQ(table->getTable(), before);
    EXPECT_EQ(uiData::statisticsData[records::STAT_PLAYED], played) << "counted as played again";
    EXPECT_NEAR(uiData::curTimeInGame, 75.5f + 2 / 60.0f, 1e-3) << "the clock goes on";
    EXPECT_EQ(uiData::curScore, before.score);
    EXPECT_EQ(uiData::curMoveStep, before.steps);
    EXPECT_EQ(LayerMainUI::gameModeID, LayerMainUI::DAILY_MODE);
    EXPECT_EQ(LayerDaily::showSelectMon, 12);
    EXPECT_EQ(LayerDaily::showSelectDay, 17);
    EXPECT_EQ(LayerDaily::curRmsID, 1);
    EXPECT_TRUE(everyCardAtRestAndStill());
    EXPECT_TRUE(table->isUndoEnabled());

    table::TableState expected = before;
    while (!expected.moveSteps.empty()) {
        table::apply(expected, table::Step::undo(), rulestest::DRAW_ONE);
        table->moveUndo();
        frames(12);
        ASSERT_EQ(table->getTable(), expected);
    }
    EXPECT_TRUE(everyCardAtRestAndStill());
}

TEST_F(ResumeScene, AWonGameIsOverAndPlayDealsAFreshOne) {
    playSomeWay();
    table::TableState won;
    for (int f = table::FOUNDATION_FIRST; f <= table::FOUNDATION_LAST; ++f) {
        for (int rank = 1; rank <= 13; ++rank) won.piles[f].push_back({{rank, f - 7}, true});
    }
    won.dealRecord = table->getTable().dealRecord;
    won.isGameOver = true;
    won.steps = 90;
    table->setTableForTests(won);
    frames(1);
    ASSERT_TRUE(GameInProgressFile::load()->table.isGameOver) << "the win itself is kept";
    const int played = uiData::statisticsData[records::STAT_PLAYED];

    relaunch();
    EXPECT_FALSE(table->isResumed());
    EXPECT_EQ(pile(table::STOCK).size(), 24u);
    EXPECT_EQ(uiData::statisticsData[records::STAT_PLAYED], played + 1);
}

TEST_F(ResumeScene, AGameOfOtherStockRulesGivesAFreshDealWithOneLine) {
    playSomeWay();
    uiData::C_OnOff[uiData::DRAW_THREE] = true;
    uiRms::writeRMS();
    logLines.clear();

    relaunch();
    EXPECT_FALSE(table->isResumed());
    EXPECT_EQ(table->getTable().steps, 0);
    EXPECT_THAT(logLines, ::testing::Contains(::testing::HasSubstr("other stock rules")));
}

TEST_F(ResumeScene, ADamagedFileIsSetAsideAndPlayDealsAFreshGame) {
    playSomeWay();
    std::ofstream(kept(), std::ios::binary | std::ios::app) << "junk";

    relaunch();
    EXPECT_FALSE(table->isResumed());
    EXPECT_EQ(table->getTable().steps, 0);
    EXPECT_TRUE(std::filesystem::exists(kept().string() + ".bad"));
    frames(1);
    EXPECT_EQ(GameInProgressFile::load()->table, table->getTable()) << "the fresh deal is kept";
}

TEST_F(ResumeScene, OnlyAFrameThatChangedTheGameWritesIt) {
    playSomeWay();
    auto counting = std::make_unique<FaultyOps>();
    const FaultyOps& ops = *counting;
    RecordFileOps::install(std::move(counting));
    frames(120);
    EXPECT_EQ(ops.renames, 0) << "the clock runs, but nothing else moved";

    table->menuOpenCardCallback(table->getOpenCardButton(), engine::Widget::TouchEventType::ENDED);
    frames(30);
    EXPECT_EQ(ops.renames, 1) << "one step, one write";
    EXPECT_EQ(GameInProgressFile::load()->table, table->getTable());

    table->keepGame();  // leaving: the clock has moved since the step
    table->keepGame();
    EXPECT_EQ(ops.renames, 2);
    EXPECT_EQ(GameInProgressFile::load()->timeInGame, uiData::curTimeInGame);
}

struct ClosedDuringTheShow {
    const char* name;
    float after;           // seconds from the winning tap
    bool quit;             // closed the way a window or a signal closes it, not killed
    bool clearStatistics;  // the player cleared the statistics while the cards flew
    bool collected;        // won by the auto-collect
};

// Shown by name in the test list ("ctest -N"), not as bytes.
void PrintTo(const ClosedDuringTheShow& c, std::ostream* os) {
    *os << c.name;
}

class WinClosedDuringTheShow : public ResumeScene,
                               public ::testing::WithParamInterface<ClosedDuringTheShow> {};

TEST_P(WinClosedDuringTheShow, CountsOnceAtTheNextLaunchAndNeverAgain) {
    const ClosedDuringTheShow& c = GetParam();
    uiData::statisticsData[records::STAT_WON] = 3;  // wins of earlier games
    const int score = winADailyDeal(c.collected);
    const std::string wonAt = records::timeStampNow();
    if (c.clearStatistics) {
        seconds(1);
        records::clearAll(records::storedStatistics());
        uiRms::writeRMS();
    }
    seconds(c.after);
    ASSERT_EQ(uiData::statisticsData[records::STAT_WON], c.clearStatistics ? 0 : 3)
        << "closed before the win is recorded";
    if (c.quit) table->keepGame();
    const int won = uiData::statisticsData[records::STAT_WON];
    const int wonOne = uiData::statisticsData1Card[records::STAT_WON];
    int played = uiData::statisticsData[records::STAT_PLAYED];

    relaunch();
    EXPECT_FALSE(table->isResumed());
    EXPECT_EQ(pile(table::STOCK).size(), 24u) << "a fresh deal";
    EXPECT_EQ(uiData::statisticsData[records::STAT_WON], won + 1);
    EXPECT_EQ(uiData::statisticsData1Card[records::STAT_WON], wonOne + 1);
    EXPECT_EQ(uiData::statisticsData[records::STAT_PLAYED], played + 1) << "the fresh deal only";
    EXPECT_EQ(uiData::dailyData[1][17], 1) << "on the day the deal was picked for";
    EXPECT_EQ(uiData::dailyTopScore, score);
    EXPECT_EQ(uiData::highScore, score);
    EXPECT_EQ(uiData::scoreTop[0], score);
    EXPECT_EQ(uiData::scoreTopTime[0], wonAt) << "stamped with the moment of the win";
    EXPECT_EQ(LayerMainUI::gameModeID, LayerMainUI::ORDINARY_MODE);

    // The fresh deal is the game in progress now: the next launches go on with it.
    played = uiData::statisticsData[records::STAT_PLAYED];
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        relaunch();
        EXPECT_TRUE(table->isResumed());
        EXPECT_EQ(uiData::statisticsData[records::STAT_WON], won + 1);
        EXPECT_EQ(uiData::statisticsData[records::STAT_PLAYED], played);
        EXPECT_EQ(uiData::dailyData[1][17], 1);
        EXPECT_NE(uiData::scoreTop[1], score) << "one entry of the win among the best";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ResumeScene, WinClosedDuringTheShow,
    ::testing::Values(
        ClosedDuringTheShow{"KilledWhileTheCardsFly", 0.5f, false, false, false},
        ClosedDuringTheShow{"KilledDuringTheAllClear", 4.0f, false, false, false},
        ClosedDuringTheShow{"WindowClosedWhileTheCardsFly", 1.0f, true, false, false},
        ClosedDuringTheShow{"KilledAfterTheStatisticsWereCleared", 1.0f, false, true, false},
        ClosedDuringTheShow{"KilledDuringTheShowOfACollectedWin", 0.5f, false, false, true}),
    [](const ::testing::TestParamInfo<ClosedDuringTheShow>& info) { return info.param.name; });

// Killed after the win dialog saved the win and before the kept game said so: the kept file
// still carries the win, which the save holds already.
TEST_F(ResumeScene, AWinTheSaveHoldsAlreadyIsNotRecordedAgain) {
    const int score = winADailyDeal();
    seconds(0.5f);
    const std::string carryingTheWin = keptBytes();
    ASSERT_TRUE(GameInProgressFile::load()->winToRecord);
    seconds(6);
    ASSERT_EQ(uiData::statisticsData[records::STAT_WON], 1) << "the dialog recorded the win";
    EXPECT_FALSE(GameInProgressFile::load()->winToRecord) << "and the kept game says so at once";
    std::ofstream(kept(), std::ios::binary | std::ios::trunc) << carryingTheWin;

    relaunch();
    EXPECT_FALSE(table->isResumed());
    EXPECT_EQ(uiData::statisticsData[records::STAT_WON], 1);
    EXPECT_EQ(uiData::dailyData[1][17], 1);
    EXPECT_NE(uiData::scoreTop[1], score);
    EXPECT_THAT(logLines, ::testing::Contains(::testing::HasSubstr("in the save already")));
}

}  // namespace
