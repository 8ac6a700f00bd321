// Calendar arithmetic and the local date, on the clock seam so a fixed launch time fixes them.
#include "tools/uiTools.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Clock.h"

namespace {

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

MyDate uiTools::getcurrTime() {
    const std::tm now = engine::Clock::localTime();
    return MyDate{now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min};
}

std::tm* uiTools::getcurrTimetm() {
    thread_local std::tm now;
    now = engine::Clock::localTime();
    return &now;
}

int uiTools::count_month_day(int year, int month) {
    switch (month) {
        case 2:
            // The century rule too: a calendar with 29 February 2100 would be wrong.
            return isLeapYear(year) ? 29 : 28;
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        default:
            return 30;
    }
}

int uiTools::GetAbsDays(MyDate date) {
    // Wide arithmetic so that no year, however odd, overflows on the way.
    const int64_t y = int64_t{date.year} - 1;
    int64_t days = 365 * y + y / 4 - y / 100 + y / 400;
    const int lastMonth = std::clamp(date.month, 1, 13);
    for (int m = 1; m < lastMonth; ++m) days += count_month_day(date.year, m);
    days += int64_t{date.day} - 1;
    return static_cast<int>(days);
}
