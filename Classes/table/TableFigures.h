// The running figures of a deal (points, clock, labels) and the statistics a deal writes.
#pragma once

#include <span>
#include <string>

#include "table/TableState.h"

namespace table {

constexpr int FOUNDATION_POINTS = 15;
constexpr int TABLEAU_POINTS = 5;

// Points a player's move to that pile earns: 15 to a foundation, 5 to a tableau pile, else 0.
int pointsForMoveTo(int pile);

// The clock starts with the first counted step and stops at the win.
bool clockRuns(const TableState& t);

std::string scoreText(int score);     // "%d"
std::string timeText(float seconds);  // "%02d/%02d", minutes uncapped
std::string stepText(int steps);      // "%d"

// Six ints per record: won, played, best time (whole seconds), fewest moves, best score, win
// rate in percent. For time and moves 0 means no record yet.
enum StatIndex {
    STAT_WON = 0,
    STAT_PLAYED,
    STAT_BEST_TIME,
    STAT_FEWEST_MOVES,
    STAT_BEST_SCORE,
    STAT_WIN_RATE,
    STAT_COUNT
};
struct StatRecords {
    std::span<int, STAT_COUNT> all;
    std::span<int, STAT_COUNT> oneCard;
    std::span<int, STAT_COUNT> threeCard;
};

// A new deal (not a replay): one more game played overall and in the draw mode's record.
void recordNewDeal(StatRecords records, DrawMode mode);
// A won deal with its final figures, overall and in the draw mode's record.
void recordWin(StatRecords records, DrawMode mode, int score, float seconds, int steps);

}  // namespace table
