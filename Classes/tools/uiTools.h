// The shared helpers of uiTools: the calendar and the local clock, read through the clock
// seam, and the dialogs' open and close effects, timeline playback and re-parenting.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace engine {
class ActionTimeline;
class Node;
}  // namespace engine

// A local date and time of day; month 1..12 and the full year.
struct MyDate {
    int year;
    int month;
    int day;
    int hour;
    int minute;

    bool operator==(const MyDate&) const = default;
};

class uiTools {
  public:
    // The current local time, as the clock seam tells it.
    static MyDate getcurrTime();
    // The same instant broken down by the C library (years since 1900, month 0..11, weekday).
    // The record is this thread's own copy, valid until this thread's next call; copy what
    // is needed at once.
    static std::tm* getcurrTimetm();
    // Days in the month; any month other than 1..12 answers 30.
    static int count_month_day(int year, int month);
    // Day number of the date, 1 January of year 1 being day 0 (Gregorian calendar throughout).
    // Hour and minute are ignored.
    static int GetAbsDays(MyDate date);

    // Dialog open effect: scale from 0.3 to 1 with a bounce, then the callback if any.
    static void uiOpenEffect(engine::Node* node, const std::function<void(engine::Node*)>& callback,
                             float duration);
    // Dialog close effect: its widgets stop taking touches, it shrinks to nothing, then the
    // (required) callback runs.
    static void uiExitEffect(engine::Node* node,
                             const std::function<void(engine::Node*)>& callback);
    // Runs the file's timeline on the node from frame 0, looping or once.
    static engine::ActionTimeline* playTimeLineAni(engine::Node* node, const std::string& file,
                                                   bool loop);
    // Runs the file's timeline on the node stopped at still state n (frame 5 n).
    static engine::ActionTimeline* playTimeLineAni(engine::Node* node, const std::string& file,
                                                   int n);
    // Re-parents without stopping the node's actions, centred in the new parent.
    static void moveNodeToNodeChild(engine::Node* node, engine::Node* newParent, int zOrder);
};
