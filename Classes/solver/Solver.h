// The solver: given a position and the rules it is played under, with every face-down card
// known, it proves the deal winnable (with a line of steps that wins it), lost (no line wins),
// or gives up when its budget is spent.
#pragma once

#include <atomic>
#include <chrono>
#include <vector>

#include "solver/LineStep.h"
#include "solver/Pruning.h"
#include "table/TableState.h"

namespace solver {

enum class Verdict { Winnable, Lost, Unknown };

struct Budget {
    long maxStates = 2'000'000;               // distinct positions, 8 bytes each, table half full
    std::chrono::milliseconds time{0};        // 0: no time limit
    const std::atomic<bool>* stop = nullptr;  // set by another thread to give up early
};

struct Answer {
    Verdict verdict = Verdict::Unknown;
    std::vector<LineStep> line;  // winnable: from the position to the won table
    long states = 0;             // distinct positions searched
    double ms = 0;               // time the search took
    size_t memoryBytes = 0;      // what the search held at its largest
};

// A position whose tableau holds no face-down card is won: the auto-collect button, shown by
// the move that turned the last card, carries everything up (the line then ends in "collect").
// The undo history, score and steps of the position play no part. With the prunings off the
// search tries every legal move: far slower, it is the check of the prunings' soundness.
Answer solve(const table::TableState& position, table::PlayRules rules, const Budget& budget,
             Pruning pruning = Pruning::On);

const char* verdictName(Verdict verdict);  // "winnable", "lost", "unknown"

}  // namespace solver
