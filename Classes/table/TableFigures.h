// The points a move earns and when a deal's clock runs.
#pragma once

#include "table/TableState.h"

namespace table {

constexpr int FOUNDATION_POINTS = 15;
constexpr int TABLEAU_POINTS = 5;

// A deal's figures (score, steps and the stock counters) stay within this far either side of
// 0: far beyond any play, yet a figure read from a damaged file and played on never overflows.
constexpr int MOST_FIGURE = 1'000'000'000;
// `figure` moved by `by` (a step's few points or counts), held within +-MOST_FIGURE.
int movedFigure(int figure, int by);

// Points a player's move to that pile earns: 15 to a foundation, 5 to a tableau pile, else 0.
int pointsForMoveTo(int pile);

// The clock starts with the first counted step and stops at the win.
bool clockRuns(const TableState& t);

}  // namespace table
