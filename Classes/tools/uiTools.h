// The calendar helpers of uiTools: the local date and time of day, read through the clock seam,
// month lengths and absolute day numbers. The node helpers of uiTools are in
// shell/uiToolsEffects.h: they stand on the scene graph, these stand below every scene.
#pragma once

#include <ctime>

// A local date and time of day; month 1..12 and the full year.
struct MyDate {
    int year;
    int month;
    int day;
    int hour;
    int minute;

    bool operator==(const MyDate&) const = default;
};

namespace uiTools {

// The current local time, as the clock seam tells it.
MyDate getcurrTime();
// The same instant broken down by the C library (years since 1900, month 0..11, weekday).
// The record is this thread's own copy, valid until this thread's next call; copy what
// is needed at once.
std::tm* getcurrTimetm();
// Days in the month; any month other than 1..12 answers 30.
int count_month_day(int year, int month);
// Day number of the date, 1 January of year 1 being day 0 (Gregorian calendar throughout).
// Hour and minute are ignored.
int GetAbsDays(MyDate date);

}  // namespace uiTools
