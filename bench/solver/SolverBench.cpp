// The solver's costs on seeded deals: one deal at a time as Google Benchmark times it, and
// 10,000 deals (KLONDIKE_SOLVER_DEALS to change it) in one run with the figures of the whole:
// median and 99th-percentile time to a verdict, the share decided within the one-second budget,
// the share found winnable, the positions searched per second, and the memory the search took.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "solver/Solver.h"
#include "table/TableDeal.h"
#include "table/Tools.h"

namespace {

using namespace table;

// The game's own deals (three-pass shuffle, buried aces moved up), or plain shuffles: every
// order of the deck equally likely, the deal published winnable shares are counted over.
enum class Deals { Game, Shuffled };

TableState dealOf(long seed, Deals deals) {
    srand48(seed);
    std::vector<PokerData> deck;
    if (deals == Deals::Game) {
        deck = newDealRecord();
    } else {
        deck = orderedDeck();
        for (int i = DECK_SIZE - 1; i > 0; --i)
            std::swap(deck[i], deck[Tools::getRandomInt(i + 1)]);
    }
    TableState t = tableFromDeal(deck);
    dealCard(t);
    return t;
}

// The budget the figures are asked for: one second, within 32 MB of remembered positions.
solver::Budget oneSecond() {
    solver::Budget budget;
    budget.maxStates = 2'000'000;
    budget.time = std::chrono::seconds(1);
    return budget;
}

PlayRules rulesOf(int draw) {
    return {draw == 3 ? DrawMode::Three : DrawMode::One, PassLimit::Off};
}

long dealCount() {
    const char* env = std::getenv("KLONDIKE_SOLVER_DEALS");
    const long n = env ? std::atol(env) : 0;
    return n > 0 ? n : 10'000;
}

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double percentile(std::vector<double> sorted, double p) {
    std::sort(sorted.begin(), sorted.end());
    const size_t i = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1));
    return sorted[i];
}

// One deal per iteration, the seeds 1 to 1000 over and over; states_per_s counts the positions
// searched in a second of one core.
void BM_SolveDeal(benchmark::State& state, int draw) {
    long seed = 0;
    double states = 0;
    for (auto _ : state) {
        const TableState t = dealOf(seed % 1000 + 1, Deals::Game);
        ++seed;
        const solver::Answer a = solver::solve(t, rulesOf(draw), oneSecond());
        states += static_cast<double>(a.states);
        benchmark::DoNotOptimize(a);
    }
    state.counters["states_per_s"] = benchmark::Counter(states, benchmark::Counter::kIsRate);
}

void BM_SolveDeals(benchmark::State& state, int draw, Deals deals) {
    for (auto _ : state) {
        const long n = dealCount();
        std::vector<double> ms;
        long winnable = 0, lost = 0;
        double states = 0, searchMs = 0;
        size_t largest = 0;
        for (long seed = 1; seed <= n; ++seed) {
            const solver::Answer a = solver::solve(dealOf(seed, deals), rulesOf(draw), oneSecond());
            ms.push_back(a.ms);
            states += static_cast<double>(a.states);
            searchMs += a.ms;
            winnable += a.verdict == solver::Verdict::Winnable;
            lost += a.verdict == solver::Verdict::Lost;
            largest = std::max(largest, a.memoryBytes);
        }
        const double count = static_cast<double>(n);
        state.counters["deals"] = count;
        state.counters["median_ms"] = percentile(ms, 0.5);
        state.counters["p99_ms"] = percentile(ms, 0.99);
        state.counters["max_ms"] = percentile(ms, 1.0);
        state.counters["decided_pct"] = 100.0 * static_cast<double>(winnable + lost) / count;
        state.counters["winnable_pct"] = 100.0 * static_cast<double>(winnable) / count;
        state.counters["lost_pct"] = 100.0 * static_cast<double>(lost) / count;
        state.counters["states_per_s"] = states / (searchMs / 1000);
        state.counters["search_peak_mb"] = static_cast<double>(largest) / (1024 * 1024);
        state.counters["resident_peak_mb"] = peakResidentMb();
    }
}

// The share of the game's deals it counts as proven winnable ("Winnable deals only" and the
// statistics), under its budget of positions (300,000, as TableSolver asks; no time, as in
// headless play): a search that needs fewer positions proves more of them.
void BM_ProvenInGame(benchmark::State& state, int draw) {
    for (auto _ : state) {
        const long n = dealCount();
        solver::Budget budget;
        budget.maxStates = 300'000;
        long winnable = 0, lost = 0;
        for (long seed = 1; seed <= n; ++seed) {
            const solver::Answer a =
                solver::solve(dealOf(seed, Deals::Game), rulesOf(draw), budget);
            winnable += a.verdict == solver::Verdict::Winnable;
            lost += a.verdict == solver::Verdict::Lost;
        }
        const double count = static_cast<double>(n);
        state.counters["deals"] = count;
        state.counters["proven_pct"] = 100.0 * static_cast<double>(winnable) / count;
        state.counters["lost_pct"] = 100.0 * static_cast<double>(lost) / count;
        state.counters["unknown_pct"] = 100.0 * static_cast<double>(n - winnable - lost) / count;
    }
}

const bool registered = [] {
    for (const int draw : {1, 3}) {
        const std::string mode = draw == 1 ? "draw_one" : "draw_three";
        benchmark::RegisterBenchmark(("BM_SolveDeal/" + mode).c_str(), BM_SolveDeal, draw)
            ->Unit(benchmark::kMillisecond);
        for (const auto& [deals, name] :
             {std::pair{Deals::Game, "game_deals"}, std::pair{Deals::Shuffled, "shuffled_deals"}}) {
            benchmark::RegisterBenchmark(("solve_deals/" + mode + "/" + name).c_str(),
                                         BM_SolveDeals, draw, deals)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
        benchmark::RegisterBenchmark(("proven_in_game/" + mode).c_str(), BM_ProvenInGame, draw)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
