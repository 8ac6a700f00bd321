// Day numbers, month lengths and the local date read through the clock seam.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Clock.h"
#include "tools/uiTools.h"

namespace {

// An independent Gregorian day count: the standard library's civil calendar.
int referenceDays(int year, int month, int day) {
    using namespace std::chrono;
    // Converting year/month/day to sys_days gives a plain day count, so the subtraction below
    // yields whole days. The casts are needed because the chrono month and day types are built
    // from unsigned values.
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    const sys_days first{std::chrono::year{1} / January / 1};
    return static_cast<int>((date - first).count());
}

}  // namespace

// The second row shows that the time of day does not count: 23:59 on 31 December is still one day
// less than 1 January. From there 31 + 29 days lead to 1 March 2024, 738885 + 60 = 738945. The
// 2100 row would be one higher if that year were taken for a leap year.
TEST(CalendarDays, WorkedValues) {
    const struct {
        MyDate date;
        int days;
    } cases[] = {
        {{2024, 1, 1, 0, 0}, 738885},  {{2023, 12, 31, 23, 59}, 738884},
        {{2024, 3, 1, 12, 0}, 738945}, {{2100, 3, 1, 0, 0}, 766703},
        {{1, 1, 1, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" +
                     std::to_string(c.date.day));
        EXPECT_EQ(uiTools::GetAbsDays(c.date), c.days);
    }
}

// Walks every day of four centuries around the game's time, across each month end, year end
// and 29 February, including the centuries that are not leap years.
TEST(CalendarDays, ConsecutiveDatesDifferByOneAndMatchTheCivilCalendar) {
    // Starting from the last day of 1899 lets the very first date in the loop be checked against a
    // predecessor like the others.
    int previous = uiTools::GetAbsDays({1899, 12, 31, 0, 0});
    for (int year = 1900; year <= 2300; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // The month length comes from the code under test as well, which ties the two
            // functions together: a month one day short would leave a gap before the next first of
            // the month, and one a day too long would repeat a number.
            const int length = uiTools::count_month_day(year, month);
            for (int day = 1; day <= length; ++day) {
                const int days = uiTools::GetAbsDays({year, month, day, 0, 0});
                // An assertion stops at the first wrong date; otherwise one slip could print a
                // failure for many of the roughly 146,000 days that follow.
                ASSERT_EQ(days, previous + 1) << year << "-" << month << "-" << day;
                ASSERT_EQ(days, referenceDays(year, month, day))
                    << year << "-" << month << "-" << day;
                previous = days;
            }
        }
    }
}

// Centuries are leap years when 400 divides them: 2000 and 2400 have 29 days in February, 1900 and
// 2100 have 28.
TEST(CalendarMonths, LengthsFollowTheFullGregorianRule) {
    const struct {
        int year, month, days;
    } cases[] = {
        {2024, 2, 29},  {2023, 2, 28},  {2100, 2, 28}, {2000, 2, 29},  {1900, 2, 28},
        {2400, 2, 29},  {2024, 1, 31},  {2024, 4, 30}, {2024, 7, 31},  {2024, 8, 31},
        {2024, 11, 30}, {2024, 12, 31}, {2024, 0, 30}, {2024, 13, 30},  // not a month: 30, as the
                                                                        // calendar grid expects
    };
    for (const auto& c : cases) {
        EXPECT_EQ(uiTools::count_month_day(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

class CalendarClock : public ::testing::Test {
  protected:
    void TearDown() override {
        // The clock is shared by the whole process, so the real mode is restored here; a later
        // test would otherwise run on the virtual date.
        engine::Clock::start(engine::Clock::Mode::Real, std::time(nullptr));
    }

    static void startAt(const char* local) {
        std::time_t launch = 0;
        // A failed assertion returns from this helper alone, not from the calling test, but it
        // does keep the clock from being started at 0.
        ASSERT_TRUE(engine::Clock::parseLocal(local, launch));
        engine::Clock::start(engine::Clock::Mode::Virtual, launch);
    }
};

TEST_F(CalendarClock, CurrentTimeHasTheFullYearAndMonthFromOne) {
    startAt("2024-12-31 23:59:30");
    const MyDate before = uiTools::getcurrTime();
    EXPECT_EQ(before.year, 2024);
    EXPECT_EQ(before.month, 12);
    EXPECT_EQ(before.day, 31);
    EXPECT_EQ(before.hour, 23);
    EXPECT_EQ(before.minute, 59);

    // 23:59:30 plus 30 seconds is exactly midnight, so minute, hour, day, month and year all roll
    // over at once.
    engine::Clock::advance(30.0);  // the clock seam, not the machine, moves the date
    const MyDate after = uiTools::getcurrTime();
    EXPECT_EQ(after.year, 2025);
    EXPECT_EQ(after.month, 1);
    EXPECT_EQ(after.day, 1);
    EXPECT_EQ(uiTools::GetAbsDays(after), uiTools::GetAbsDays(before) + 1);
}

TEST_F(CalendarClock, BrokenDownTimeKeepsTheLibraryFieldsAndWeekday) {
    startAt("2025-01-01 08:00:00");
    const std::tm* tm = uiTools::getcurrTimetm();
    ASSERT_NE(tm, nullptr);
    // std::tm counts years from 1900 and months from 0, so 2025 is 125 and January is 0, unlike
    // MyDate, which holds 2025 and 1. Weekdays count from Sunday as 0.
    EXPECT_EQ(tm->tm_year, 125);
    EXPECT_EQ(tm->tm_mon, 0);
    EXPECT_EQ(tm->tm_mday, 1);
    EXPECT_EQ(tm->tm_wday, 3);  // a Wednesday
}
