// The worker's answers: each search's own, given once, in order; a cancelled one never; inline
// searches run when the answers are picked up, threaded ones beside the caller.
#include <chrono>
#include <thread>

#include "SolverFixture.h"
#include "solver/SolverWorker.h"

namespace solvertest {
namespace {

using Worker = SolverWorker;

const char* const kWinnable = "0: #A0 20 1: 31 8: A1 21";
const char* const kLost = "0: #A0 20";

std::vector<std::pair<Worker::Ticket, Answer>> waitForAnswers(Worker& worker, size_t count) {
    std::vector<std::pair<Worker::Ticket, Answer>> all;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (all.size() < count && std::chrono::steady_clock::now() < until) {
        for (auto& a : worker.finished()) all.push_back(std::move(a));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return all;
}

TEST(SolverWorker, EachSearchAnswersOnceInTheOrderAsked) {
    for (const Worker::Mode mode : {Worker::Mode::Inline, Worker::Mode::Thread}) {
        SCOPED_TRACE(mode == Worker::Mode::Inline ? "inline" : "thread");
        Worker worker(mode);
        const Worker::Ticket won = worker.submit(tableOf(kWinnable), DRAW_ONE, testBudget());
        const Worker::Ticket lost = worker.submit(tableOf(kLost), DRAW_ONE, testBudget());
        const auto answers = waitForAnswers(worker, 2);
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[0].first, won);
        EXPECT_EQ(answers[0].second.verdict, Verdict::Winnable);
        EXPECT_EQ(answers[1].first, lost);
        EXPECT_EQ(answers[1].second.verdict, Verdict::Lost);
        EXPECT_TRUE(worker.finished().empty()) << "given once";
        EXPECT_EQ(worker.pending(), 0u);
    }
}

TEST(SolverWorker, InlineSearchesWaitForTheAnswersToBePickedUp) {
    Worker worker(Worker::Mode::Inline);
    worker.submit(tableOf(kWinnable), DRAW_ONE, testBudget());
    EXPECT_EQ(worker.pending(), 1u) << "nothing runs at the asking";
    EXPECT_EQ(worker.finished().size(), 1u);
}

TEST(SolverWorker, ACancelledSearchNeverAnswers) {
    for (const Worker::Mode mode : {Worker::Mode::Inline, Worker::Mode::Thread}) {
        SCOPED_TRACE(mode == Worker::Mode::Inline ? "inline" : "thread");
        Worker worker(mode);
        // A deal hard enough to be running when it is cancelled, then an easy one.
        const Worker::Ticket hard = worker.submit(seededDeal(104), DRAW_ONE, testBudget(5'000'000));
        const Worker::Ticket easy = worker.submit(tableOf(kWinnable), DRAW_ONE, testBudget());
        worker.cancel(hard);
        const auto answers = waitForAnswers(worker, 1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].first, easy);
    }
}

}  // namespace
}  // namespace solvertest
