// The solver's worker thread beside the main thread: positions handed over, searches cancelled
// and answers picked up while it searches, and the worker ended in the middle of a search.
#include "solver/SolverWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "table/TableDeal.h"

namespace {

table::TableState seededDeal(long seed) {
    srand48(seed);
    table::TableState t = table::tableFromDeal(table::newDealRecord());
    table::dealCard(t);
    return t;
}

TEST(SolverWorkerThread, AsksCancelsAndTakesAnswersBesideTheSearchWithoutARace) {
    solver::SolverWorker worker(solver::SolverWorker::Mode::Thread);
    solver::Budget budget;
    budget.maxStates = 20'000;
    const table::PlayRules rules{table::DrawMode::One, table::PassLimit::Off};
    size_t answers = 0;
    size_t kept = 0;
    for (long seed = 1; seed <= 40; ++seed) {
        const solver::SolverWorker::Ticket ticket = worker.submit(seededDeal(seed), rules, budget);
        if (seed % 3 == 0) {
            worker.cancel(ticket);
        } else {
            ++kept;
        }
        answers += worker.finished().size();
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (answers < kept && std::chrono::steady_clock::now() < until) {
        answers += worker.finished().size();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(answers, kept);
    EXPECT_EQ(worker.pending(), 0u);
}

TEST(SolverWorkerThread, EndsPromptlyInTheMiddleOfALongSearch) {
    const auto start = std::chrono::steady_clock::now();
    {
        solver::SolverWorker worker(solver::SolverWorker::Mode::Thread);
        solver::Budget budget;
        budget.maxStates = 50'000'000;
        // Lost, after more than 20 million positions.
        worker.submit(seededDeal(104), {table::DrawMode::One, table::PassLimit::Off}, budget);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(worker.pending(), 1u);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20))
        << "the search stops when the worker ends";
}

}  // namespace
