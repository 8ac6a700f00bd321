// Searches run beside the game: positions handed in as copies of the table value, answers
// picked up a frame later, so a search never holds up a frame. Where the host has no threads
// for it (the headless runner on its virtual clock, the browser) the searches run inline when
// the answers are picked up, which also keeps a headless script's run the same every time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "solver/Solver.h"
#include "table/TableState.h"

namespace solver {

class SolverWorker {
  public:
    enum class Mode { Thread, Inline };
    using Ticket = uint64_t;

    explicit SolverWorker(Mode mode);
    // Stops the search under way and waits for its thread.
    ~SolverWorker();
    SolverWorker(const SolverWorker&) = delete;
    SolverWorker& operator=(const SolverWorker&) = delete;

    // Queues a search of a copy of the position; searches run one at a time, oldest first.
    Ticket submit(const table::TableState& position, table::PlayRules rules, Budget budget);
    // Its answer will never be wanted: a queued search is dropped, a running one stops soon.
    void cancel(Ticket ticket);
    // The answers finished since the last call, oldest first, each given once. Inline, the
    // queued searches run first.
    std::vector<std::pair<Ticket, Answer>> finished();
    // Searches queued or under way.
    size_t pending() const;

  private:
    struct Job {
        Ticket ticket = 0;
        table::TableState position;
        table::PlayRules rules;
        Budget budget;
    };

    void run();
    void runJob(std::unique_lock<std::mutex>& lock, Job job);

    const Mode mode;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::vector<std::pair<Ticket, Answer>> done;
    Ticket nextTicket = 1;
    Ticket running = 0;
    std::atomic<bool> stopRunning{false};
    bool closing = false;
    std::thread thread;
};

}  // namespace solver
