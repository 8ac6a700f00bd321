// The daily calendar at fixed dates: where the days fall, which can be picked, the month rows
// of the store, the won marks and goals, and the daily deal it starts on the table.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "daily/LayerDailyHelp.h"
#include "engine/layout/ActionTimeline.h"

namespace {

class DailyCalendarTest : public RecordsFixture {
  protected:
    LayerDaily* openCalendar(engine::Node* parent) {
        auto* calendar = LayerDaily::create();
        EXPECT_NE(calendar, nullptr);
        parent->addChild(calendar, 999);
        seconds(0.6f);  // the open effect is over
        return calendar;
    }

    static engine::Button* dayButton(LayerDaily* calendar, int day) {
        return calendar->getDayItems()
            .at(static_cast<size_t>(day - 1))
            ->getChildByName<engine::Button*>("Button_1");
    }
    static engine::Vec2 cellAt(int column, int row) {
        return {static_cast<float>(160 + 70 * column), static_cast<float>(900 - 66 * row)};
    }
    static engine::Vec2 dayPosition(LayerDaily* calendar, int day) {
        return calendar->getDayItems().at(static_cast<size_t>(day - 1))->getPosition();
    }
    static void markWon(int row, std::vector<int> days) {
        for (int d : days) uiData::dailyData[row][d] = 1;
    }
    static std::vector<int> range(int from, int to) {
        std::vector<int> days;
        for (int d = from; d <= to; ++d) days.push_back(d);
        return days;
    }
};

}  // namespace

TEST_F(DailyCalendarTest, SaturdayTwentiethOfDecemberLaysOutTheMonthAndLocksLaterDays) {
    LayerDaily* calendar = openCalendar(plainParent());
    ASSERT_EQ(calendar->getDayItems().size(), 31u);
    EXPECT_EQ(dayPosition(calendar, 1), cellAt(1, 0)) << "1 December 2025 is a Monday";
    EXPECT_EQ(dayPosition(calendar, 20), cellAt(6, 2));
    EXPECT_EQ(dayPosition(calendar, 31), cellAt(3, 4));
    for (int d = 1; d <= 31; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(dayButton(calendar, d)->isVisible(), d <= 20);
        EXPECT_EQ(calendar->getDayItems()[d - 1]
                      ->getChildByName<engine::TextAtlas*>("AtlasLabel_num")
                      ->getString(),
                  std::to_string(d));
    }
    EXPECT_EQ(calendar->getSelectMarker()->getPosition(), dayPosition(calendar, 20));
    EXPECT_EQ(LayerDaily::showSelectDay, 20);
    EXPECT_EQ(calendar->getDateLabel()->getString(), "2025/12/20");
    EXPECT_EQ(calendar->getMonthTimeline()->getCurrentFrame(), 55);
    EXPECT_TRUE(calendar->getButton(1)->isVisible());
    EXPECT_FALSE(calendar->getButton(2)->isVisible());

    // A later day cannot be picked: a tap there changes nothing.
    tap(dayPosition(calendar, 21));
    EXPECT_EQ(LayerDaily::showSelectDay, 20);

    press(calendar->getButton(1));
    ASSERT_EQ(calendar->getDayItems().size(), 30u);
    EXPECT_EQ(dayPosition(calendar, 1), cellAt(6, 0)) << "1 November 2025 is a Saturday";
    EXPECT_EQ(LayerDaily::showSelectDay, 30);
    EXPECT_EQ(LayerDaily::showSelectMon, 11);
    EXPECT_EQ(calendar->getSelectMarker()->getPosition(), dayPosition(calendar, 30));
    EXPECT_EQ(calendar->getMonthTimeline()->getCurrentFrame(), 50);
    frames(1);
    EXPECT_EQ(calendar->getDateLabel()->getString(), "2025/11/30");
    for (int d = 1; d <= 30; ++d) EXPECT_TRUE(dayButton(calendar, d)->isVisible()) << d;
    EXPECT_FALSE(calendar->getButton(1)->isVisible());
    EXPECT_TRUE(calendar->getButton(2)->isVisible());

    press(calendar->getButton(2));
    EXPECT_EQ(calendar->getDayItems().size(), 31u);
    EXPECT_EQ(LayerDaily::showSelectDay, 20);
}

TEST_F(DailyCalendarTest, MonthShapesFollowTheFirstWeekday) {
    struct Case {
        const char* now;
        size_t days;
        engine::Vec2 first;
        engine::Vec2 last;
    };
    const Case cases[] = {
        // 31 days from a Saturday need all six rows.
        {"2026-08-31 12:00:00", 31, cellAt(6, 0), cellAt(1, 5)},
        // A 28-day February from a Sunday fills four rows exactly.
        {"2026-02-28 12:00:00", 28, cellAt(0, 0), cellAt(6, 3)},
        {"2024-02-10 12:00:00", 29, cellAt(4, 0), cellAt(4, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        atDate(c.now);
        engine::Node* parent = plainParent();
        LayerDaily* calendar = openCalendar(parent);
        ASSERT_EQ(calendar->getDayItems().size(), c.days);
        EXPECT_EQ(dayPosition(calendar, 1), c.first);
        EXPECT_EQ(dayPosition(calendar, static_cast<int>(c.days)), c.last);
        parent->removeFromParent();
        frames(1);
    }
}

TEST_F(DailyCalendarTest, JanuaryShowsDecemberOfTheYearBefore) {
    atDate("2026-01-05 08:00:00");
    LayerDaily* calendar = openCalendar(plainParent());
    press(calendar->getButton(1));
    frames(1);
    EXPECT_EQ(calendar->getDateLabel()->getString(), "2025/12/31");
    EXPECT_EQ(uiData::dailyData[LayerDaily::curRmsID][0], 12);
    EXPECT_EQ(dayPosition(calendar, 1), cellAt(1, 0));
}

TEST_F(DailyCalendarTest, MonthRowsAreFoundClaimedAndClearedAcrossMonthChanges) {
    struct Case {
        const char* name;
        const char* now;
        int row0;  // the month each row holds before; day 5 of a used row is won
        int row1;
        int expectCur;
        int expectPre;
        int expectRow0;
        int expectRow1;
        bool row0Kept;
        bool row1Kept;
    };
    const Case cases[] = {
        {"first start", "2025-12-20 09:00:00", 0, 0, 0, 1, 12, 11, true, true},
        {"both months known", "2025-12-20 09:00:00", 11, 12, 1, 0, 11, 12, true, true},
        {"a month on: the older row goes", "2026-01-02 09:00:00", 11, 12, 0, 1, 1, 12, false, true},
        {"two months on: both rows go", "2026-01-02 09:00:00", 10, 11, 0, 1, 1, 12, false, false},
        {"same month of an earlier year found again", "2025-12-20 09:00:00", 12, 0, 0, 1, 12, 11,
         true, true},
        {"January finds December", "2026-01-02 09:00:00", 12, 3, 1, 0, 12, 1, true, false},
        {"damaged save with one month twice", "2025-12-20 09:00:00", 12, 12, 1, 0, 11, 12, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        atDate(c.now);
        uiData::dailyData[0][0] = c.row0;
        uiData::dailyData[1][0] = c.row1;
        uiData::dailyData[0][5] = c.row0 == 0 ? 0 : 1;
        uiData::dailyData[1][5] = c.row1 == 0 ? 0 : 1;
        engine::Node* parent = plainParent();
        LayerDaily* calendar = openCalendar(parent);
        EXPECT_EQ(LayerDaily::curRmsID, c.expectCur);
        EXPECT_EQ(uiData::dailyData[0][0], c.expectRow0);
        EXPECT_EQ(uiData::dailyData[1][0], c.expectRow1);
        EXPECT_EQ(uiData::dailyData[0][5], c.row0 != 0 && c.row0Kept ? 1 : 0);
        EXPECT_EQ(uiData::dailyData[1][5], c.row1 != 0 && c.row1Kept ? 1 : 0);
        press(calendar->getButton(1));
        EXPECT_EQ(LayerDaily::curRmsID, c.expectPre);
        parent->removeFromParent();
        frames(1);
    }
}

TEST_F(DailyCalendarTest, WonDaysShowMarksProgressAndGoals) {
    struct Case {
        const char* now;
        int month;
        int won;
        int expectMarks;
    };
    const char* november = "2025-11-30 12:00:00";
    const char* december = "2025-12-31 12:00:00";
    const Case cases[] = {
        {november, 11, 0, 0},  {november, 11, 9, 0},  {november, 11, 10, 1},
        {november, 11, 19, 1}, {november, 11, 20, 2}, {november, 11, 29, 2},
        {november, 11, 30, 4}, {december, 12, 30, 2}, {december, 12, 31, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " won " + std::to_string(c.won));
        atDate(c.now);
        uiData::dailyData[0][0] = c.month;
        uiData::dailyData[1][0] = c.month - 1;
        for (int d = 1; d < 32; ++d) uiData::dailyData[0][d] = d <= c.won ? 1 + d % 3 : 0;
        engine::Node* parent = plainParent();
        LayerDaily* calendar = openCalendar(parent);
        EXPECT_EQ(calendar->getWinLabel()->getString(), std::to_string(c.won));
        EXPECT_FLOAT_EQ(calendar->getWinBar()->getPercent(),
                        c.won * 100.0f / calendar->getMonthDays());
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(calendar->getWinMark(k)->isVisible(), k < c.expectMarks) << k;
        for (int d = 1; d <= calendar->getMonthDays(); ++d) {
            EXPECT_EQ(calendar->getDayItems()[d - 1]->getChildByName("Sprite_win")->isVisible(),
                      d <= c.won)
                << d;
        }
        parent->removeFromParent();
        frames(1);
    }
}

TEST_F(DailyCalendarTest, TappingADayMovesTheMarkerAndPicksIt) {
    LayerDaily* calendar = openCalendar(plainParent());
    press(dayButton(calendar, 7));
    EXPECT_EQ(LayerDaily::showSelectDay, 7);
    EXPECT_EQ(calendar->getSelectMarker()->getPosition(), dayPosition(calendar, 7));
    EXPECT_EQ(calendar->getSelectMarker()
                  ->getChildByName<engine::TextAtlas*>("AtlasLabel_num")
                  ->getString(),
              "7");
    frames(1);
    EXPECT_EQ(calendar->getDateLabel()->getString(), "2025/12/7");
    EXPECT_TRUE(played("sound/click.mp3"));
}

TEST_F(DailyCalendarTest, MarkerShowsTheWonMarkOfTheDayItCovers) {
    // The marker is drawn over its cell, so the cell's own won mark is hidden under it.
    uiData::dailyData[0][0] = 12;
    uiData::dailyData[1][0] = 11;
    markWon(0, {20, 5});
    markWon(1, {30});
    LayerDaily* calendar = openCalendar(plainParent());
    auto markerShowsWon = [&] {
        return calendar->getSelectMarker()->getChildByName("Sprite_win")->isVisible();
    };
    EXPECT_TRUE(markerShowsWon()) << "today, won";
    press(dayButton(calendar, 7));
    EXPECT_FALSE(markerShowsWon()) << "a day not won";
    press(dayButton(calendar, 5));
    EXPECT_TRUE(markerShowsWon()) << "a won day tapped";
    press(calendar->getButton(1));
    EXPECT_TRUE(markerShowsWon()) << "last month's last day, won";
    press(dayButton(calendar, 29));
    EXPECT_FALSE(markerShowsWon()) << "last month, a day not won";
}

TEST_F(DailyCalendarTest, PlayDealsADailyGameCountedOnThePickedRowAndDay) {
    makeTable();
    settle();
    uiData::C_OnOff[uiData::LIMITED_PASSES] = true;
    const int played = uiData::statisticsData[1];
    LayerDaily* calendar = openCalendar(table);
    press(calendar->getButton(1));
    const int novemberRow = LayerDaily::curRmsID;
    press(dayButton(calendar, 17));
    sdk->calls.clear();
    press(calendar->getButton(4));

    EXPECT_EQ(find<LayerDaily>(scene), nullptr);
    EXPECT_EQ(LayerMainUI::gameModeID, LayerMainUI::DAILY_MODE);
    EXPECT_FALSE(uiData::C_OnOff[uiData::LIMITED_PASSES]);
    EXPECT_EQ(uiData::statisticsData[1], played + 1);
    EXPECT_EQ(sdk->calls, std::vector<std::string>{"showBanner 3"});

    // A replay keeps the daily mode, so the win still counts for the day.
    table->replayGame();
    EXPECT_EQ(LayerMainUI::gameModeID, LayerMainUI::DAILY_MODE);
    table->ShowGameWin();
    EXPECT_EQ(uiData::dailyData[novemberRow][0], 11);
    EXPECT_EQ(uiData::dailyData[novemberRow][17], 1);
    EXPECT_EQ(uiData::dailyData[1 - novemberRow][20], 0);
    relaunch();
    EXPECT_EQ(uiData::dailyData[novemberRow][17], 1) << "the win is saved";
}

TEST_F(DailyCalendarTest, ReopenedCalendarMovesTheDailyWinToToday) {
    makeTable();
    settle();
    LayerDaily* calendar = openCalendar(table);
    press(dayButton(calendar, 3));
    press(calendar->getButton(4));
    calendar = openCalendar(table);
    press(calendar->getButton(0));
    LayerMainUI::statisicWinData(table->wonDeal());
    const int row = LayerDaily::curRmsID;
    EXPECT_EQ(uiData::dailyData[row][3], 0);
    EXPECT_EQ(uiData::dailyData[row][20], 1);
}

TEST_F(DailyCalendarTest, PlayUnderAnotherParentOnlyCloses) {
    uiData::C_OnOff[uiData::LIMITED_PASSES] = true;
    LayerDaily* calendar = openCalendar(plainParent());
    press(calendar->getButton(4));
    EXPECT_EQ(find<LayerDaily>(scene), nullptr);
    EXPECT_TRUE(uiData::C_OnOff[uiData::LIMITED_PASSES]);
    EXPECT_EQ(LayerMainUI::gameModeID, LayerMainUI::ORDINARY_MODE);
}

TEST_F(DailyCalendarTest, DailyWinWithoutAPickedDayCountsNothing) {
    struct Case {
        int row;
        int day;
    };
    for (const Case c : {Case{0, 0}, Case{-1, 5}, Case{2, 5}, Case{0, 32}}) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.day));
        uiData::dailyData[0][0] = 12;
        LayerDaily::curRmsID = c.row;
        LayerDaily::showSelectDay = c.day;
        LayerDaily::recordDailyWin();
        EXPECT_EQ(uiData::dailyData[0][0], 12) << "the month number is not a day";
        EXPECT_EQ(uiData::dailyData[1][0], 0);
    }
}

TEST_F(DailyCalendarTest, DailyWinCountFromADamagedSaveStopsAtTheTopOfTheRange) {
    uiData::dailyData[1][17] = INT_MAX;
    LayerDaily::curRmsID = 1;
    LayerDaily::showSelectDay = 17;
    LayerDaily::recordDailyWin();
    EXPECT_EQ(uiData::dailyData[1][17], INT_MAX);
}

TEST_F(DailyCalendarTest, HelpPagesFollowTheirButtons) {
    LayerDaily* calendar = openCalendar(plainParent());
    press(calendar->getButton(3));
    seconds(0.6f);
    auto* help = find<LayerDailyHelp>(calendar);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getPageView()->getPageCount(), 3u);
    EXPECT_FALSE(help->getButton(1)->isVisible());
    EXPECT_TRUE(help->getButton(2)->isVisible());
    press(help->getButton(2));
    press(help->getButton(2));
    seconds(0.5f);
    EXPECT_EQ(help->getPageIndex(), 2);
    EXPECT_EQ(help->getPageView()->getCurrentPageIndex(), 2u);
    EXPECT_FALSE(help->getButton(2)->isVisible());
    EXPECT_TRUE(help->getButton(1)->isVisible());

    // A swipe turns the pages, not the buttons' count.
    help->getPageView()->setCurrentPageIndex(0);
    press(help->getButton(1));
    seconds(0.5f);
    EXPECT_EQ(help->getPageView()->getCurrentPageIndex(), 1u);

    press(help->getButton(0));
    EXPECT_EQ(find<LayerDailyHelp>(scene), nullptr);
    EXPECT_NE(find<LayerDaily>(scene), nullptr);
}
