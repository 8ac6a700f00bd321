// One worker thread and its queue; the lock guards the queue, the answers and the running
// ticket, never a search.
#include "solver/SolverWorker.h"

#include <algorithm>

namespace solver {

SolverWorker::SolverWorker(Mode mode) : mode(mode) {
    if (mode == Mode::Thread) thread = std::thread([this] { run(); });
}

SolverWorker::~SolverWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        closing = true;
        queue.clear();
        stopRunning = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

SolverWorker::Ticket SolverWorker::submit(const table::TableState& position, table::PlayRules rules,
                                          Budget budget) {
    std::lock_guard<std::mutex> lock(mutex);
    const Ticket ticket = nextTicket++;
    queue.push_back({ticket, position, rules, budget});
    wake.notify_one();
    return ticket;
}

void SolverWorker::cancel(Ticket ticket) {
    std::lock_guard<std::mutex> lock(mutex);
    std::erase_if(queue, [ticket](const Job& job) { return job.ticket == ticket; });
    std::erase_if(done, [ticket](const auto& answer) { return answer.first == ticket; });
    if (running == ticket) stopRunning = true;
}

std::vector<std::pair<SolverWorker::Ticket, Answer>> SolverWorker::finished() {
    std::unique_lock<std::mutex> lock(mutex);
    if (mode == Mode::Inline) {
        while (!queue.empty()) {
            Job job = std::move(queue.front());
            queue.pop_front();
            runJob(lock, std::move(job));
        }
    }
    std::vector<std::pair<Ticket, Answer>> answers;
    answers.swap(done);
    return answers;
}

size_t SolverWorker::pending() const {
    std::lock_guard<std::mutex> lock(mutex);
    return queue.size() + (running != 0 ? 1 : 0);
}

void SolverWorker::run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return closing || !queue.empty(); });
        if (closing) return;
        Job job = std::move(queue.front());
        queue.pop_front();
        runJob(lock, std::move(job));
    }
}

// Called and returning with the lock held; the search itself runs without it.
void SolverWorker::runJob(std::unique_lock<std::mutex>& lock, Job job) {
    running = job.ticket;
    stopRunning = false;
    job.budget.stop = &stopRunning;
    lock.unlock();
    Answer answer = solve(job.position, job.rules, job.budget);
    lock.lock();
    // Cancelled or closed meanwhile: nobody wants it.
    if (!stopRunning) done.emplace_back(job.ticket, std::move(answer));
    running = 0;
}

}  // namespace solver
