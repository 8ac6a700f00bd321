// Memory of the table over many deals in one process: resident size after the first deal and
// after 1,000, and the peak; a finished deal's cards and nodes must all be freed.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "BenchTable.h"

namespace {

// Resident kilobytes now, from /proc/self/statm.
double residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

double peakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

int nodesBelow(const engine::Node& node) {
    int count = 1;
    for (const engine::Node* child : node.getChildren()) count += nodesBelow(*child);
    return count;
}

void memory_1000_deals(benchmark::State& state) {
    bench::LiveTable table;
    double first = 0;
    double warm = 0;
    int nodesFirst = 0;
    for (auto _ : state) {
        first = residentKb();
        nodesFirst = nodesBelow(*table.scene);
        for (int deal = 1; deal <= 1000; ++deal) {
            table.layer->newGame();
            // The removed cards are freed at the frame's end.
            table.frames(1);
            // The allocator settles over the first deals; growth is counted after them.
            if (deal == 100) warm = residentKb();
        }
    }
    const double last = residentKb();
    state.counters["rss_first_kb"] = first;
    state.counters["rss_1000_kb"] = last;
    state.counters["growth_100_to_1000_kb"] = last - warm;
    state.counters["peak_kb"] = peakKb();
    state.counters["node_change"] = nodesBelow(*table.scene) - nodesFirst;
}
BENCHMARK(memory_1000_deals)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
