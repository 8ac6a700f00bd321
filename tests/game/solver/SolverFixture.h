// Shared helpers of the solver tests: the rule tests' tables and deals, and a solver budget
// small enough for a test yet ample for the positions used.
#pragma once

#include "../table/RulesFixture.h"
#include "solver/Solver.h"

namespace solvertest {

using namespace rulestest;
using namespace solver;

inline Budget testBudget(long states = 200'000) {
    Budget b;
    b.maxStates = states;
    return b;
}

inline std::string lineText(const std::vector<LineStep>& line) {
    std::string out;
    for (const LineStep& s : line) out += (out.empty() ? "" : ", ") + notation(s);
    return out;
}

}  // namespace solvertest
