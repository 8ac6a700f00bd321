// The table's uses of the solver as the desktop game runs them, with the searches on the
// worker's thread: a winnable deal got ready, a lost table's word, and the end while a search
// is under way.
#include "play/TableSolver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "table/TableDeal.h"
#include "table/TableText.h"

namespace {

constexpr table::PlayRules DRAW_ONE{table::DrawMode::One, table::PassLimit::Off};

// Polls as the frames would until `done` says so or a generous deadline passes.
std::vector<TableSolver::Event> pollUntil(TableSolver& uses, const table::TableState& t,
                                          uint64_t version,
                                          const std::function<bool(size_t events)>& done) {
    std::vector<TableSolver::Event> all;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done(all.size()) && std::chrono::steady_clock::now() < until) {
        for (auto& e : uses.poll(t, DRAW_ONE, version, true)) all.push_back(std::move(e));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return all;
}

TEST(TableSolverThread, AWinnableDealComesReadyAndALostTableIsToldBesideTheSearches) {
    srand48(9);
    const table::TableState onTable = table::parseTable("0: #A0 20").value();
    TableSolver uses(solver::SolverWorker::Mode::Thread);
    uses.winnableOnlyChanged(true, DRAW_ONE);
    pollUntil(uses, onTable, 1, [&](size_t) { return uses.pending() == 0; });
    const std::vector<PokerData> ready = uses.newDealRecord(DRAW_ONE, true);
    table::TableState dealt = table::tableFromDeal(ready);
    table::dealCard(dealt);
    solver::Budget budget;
    budget.maxStates = 300'000;
    EXPECT_EQ(solver::solve(dealt, DRAW_ONE, budget).verdict, solver::Verdict::Winnable);

    uses.ask(onTable, DRAW_ONE, 1);
    const auto events = pollUntil(uses, onTable, 1, [](size_t n) { return n > 0; });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, TableSolver::Event::Kind::CannotWin);
    // The polls meanwhile set the next deal's search going: the uses end in the middle of it.
}

}  // namespace
