// The check of the solver's "lost" verdicts on seeded game deals: each deal of a range of seeds
// is solved as `klondike --solve` solves it, and every deal found lost is solved again with the
// prunings off and a larger budget. A deal the plain search wins was wrongly called lost.
//    klondike_solver_scan --from A --to B [--draw 1|3] [--passes N] [--states N]
//                         [--plain-states N]
// prints a JSON line for each lost deal, then one with the counts (bench/scan-solver runs it).
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "solver/Solver.h"
#include "table/TableDeal.h"

namespace {

using namespace table;

struct Options {
    long from = 1, to = 100;
    PlayRules rules;
    int passes = 0;
    long states = 2'000'000;        // what --solve allows
    long plainStates = 20'000'000;  // about 320 MB of remembered positions
};

bool readOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const long value = std::atol(argv[i + 1]);
        if (name == "--from") {
            o.from = value;
        } else if (name == "--to") {
            o.to = value;
        } else if (name == "--draw" && (value == 1 || value == 3)) {
            o.rules.draw = value == 3 ? DrawMode::Three : DrawMode::One;
        } else if (name == "--passes" && value >= 0) {
            o.rules.passes = PassLimit::On;
            o.passes = static_cast<int>(value);
        } else if (name == "--states" && value > 0) {
            o.states = value;
        } else if (name == "--plain-states" && value > 0) {
            o.plainStates = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && o.from <= o.to;
}

// The deal of --solve --seed, with the passes of --passes.
TableState dealOf(long seed, const Options& o) {
    srand48(seed);
    TableState t = tableFromDeal(newDealRecord());
    dealCard(t);
    if (o.rules.passes == PassLimit::On) {
        t.passesLeft = o.passes;
        t.drawsLeft = o.passes * DRAWS_AT_DEAL;
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!readOptions(argc, argv, o)) {
        std::cerr << "usage: klondike_solver_scan --from A --to B [--draw 1|3] [--passes N] "
                     "[--states N] [--plain-states N]\n";
        return 2;
    }
    solver::Budget budget, plainBudget;
    budget.maxStates = o.states;
    plainBudget.maxStates = o.plainStates;
    long deals = 0, lost = 0, confirmed = 0, wrong = 0, undecided = 0;
    for (long seed = o.from; seed <= o.to; ++seed, ++deals) {
        const TableState t = dealOf(seed, o);
        const solver::Answer a = solver::solve(t, o.rules, budget);
        if (a.verdict != solver::Verdict::Lost) continue;
        ++lost;
        const solver::Answer plain = solver::solve(t, o.rules, plainBudget, solver::Pruning::Off);
        confirmed += plain.verdict == solver::Verdict::Lost;
        wrong += plain.verdict == solver::Verdict::Winnable;
        undecided += plain.verdict == solver::Verdict::Unknown;
        std::cout << nlohmann::json{{"seed", seed},
                                    {"states", a.states},
                                    {"plain", solver::verdictName(plain.verdict)},
                                    {"plainStates", plain.states}}
                         .dump()
                  << std::endl;
    }
    std::cout << nlohmann::json{{"deals", deals},
                                {"lost", lost},
                                {"confirmed", confirmed},
                                {"wrong", wrong},
                                {"undecided", undecided}}
                     .dump()
              << std::endl;
    return 0;
}
