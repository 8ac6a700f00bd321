// A won deal as the statistics take it: the figures it ended with, the draw mode it was played
// in, and whether it counts on the daily calendar's picked day.
#pragma once

#include "table/TableState.h"

namespace records {

struct WonDeal {
    int score = 0;
    float seconds = 0;
    int steps = 0;
    table::DrawMode draw = table::DrawMode::One;
    // A daily challenge deal: the win also counts on the day LayerDaily's statics pick.
    bool daily = false;
};

}  // namespace records
