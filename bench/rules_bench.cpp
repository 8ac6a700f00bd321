// The table rules' costs: a new deal, a player's move, a move with its undo, a hint search on a
// crowded mid-game table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "table/TableDeal.h"
#include "table/TableHint.h"
#include "table/TableText.h"

namespace {

using namespace table;

constexpr PlayRules DRAW_ONE{DrawMode::One, PassLimit::Off};

// A seeded deal played by its first hints until the tableau is full of open runs.
TableState crowdedTable() {
    srand48(11);
    TableState t = tableFromDeal(newDealRecord());
    dealCard(t);
    for (int i = 0; i < 40; ++i) {
        const std::vector<HintMoveData> h = getHintData(t);
        if (h.empty()) break;
        const HintMoveData& m = h.front();
        apply(t, m.isStockHint() ? Step::stock() : Step::move(m.fromPile, m.toPile, m.count),
              DRAW_ONE);
    }
    return t;
}

void BM_NewDeal(benchmark::State& state) {
    srand48(1);
    for (auto _ : state) {
        TableState t = tableFromDeal(newDealRecord());
        benchmark::DoNotOptimize(dealCard(t));
    }
}
BENCHMARK(BM_NewDeal);

// A king's run of three carried back and forth between two empty tableau piles.
TableState shuttleTable() {
    return *parseTable("0: K0 Q1 J0 4: #50 62 12: #A0");
}

void BM_Move(benchmark::State& state) {
    TableState t = shuttleTable();
    int from = 0, to = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(apply(t, Step::move(from, to, 3), DRAW_ONE));
        std::swap(from, to);
        if (t.moveSteps.size() > 4096) t.moveSteps.clear();
    }
}
BENCHMARK(BM_Move);

void BM_MoveAndUndo(benchmark::State& state) {
    TableState t = shuttleTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(apply(t, Step::move(0, 1, 3), DRAW_ONE));
        benchmark::DoNotOptimize(apply(t, Step::undo(), DRAW_ONE));
    }
}
BENCHMARK(BM_MoveAndUndo);

void BM_HintSearchCrowded(benchmark::State& state) {
    const TableState t = crowdedTable();
    for (auto _ : state) benchmark::DoNotOptimize(getHintData(t));
}
BENCHMARK(BM_HintSearchCrowded);

}  // namespace

namespace {

// Every card open in four long tableau piles, kings at the bottom and the aces on top: each
// auto-collect tick searches the tableau, the waste and the stock for its card.
std::string openRunsTable() {
    std::string text;
    const char ranks[] = "KQJT98765432A";
    for (int suit = 0; suit < 4; ++suit) {
        text += std::to_string(suit) + ":";
        for (const char* r = ranks; *r; ++r) text += std::string(" ") + *r + std::to_string(suit);
        text += " ";
    }
    return text;
}

void BM_AutoCollectTickCrowded(benchmark::State& state) {
    const table::TableState crowded = *table::parseTable(openRunsTable());
    for (auto _ : state) {
        table::TableState t = crowded;
        benchmark::DoNotOptimize(table::apply(t, table::Step::collect(), DRAW_ONE));
    }
}
BENCHMARK(BM_AutoCollectTickCrowded);

// The copy the tick above starts from, to tell the tick's own cost.
void BM_CopyOfCrowdedTable(benchmark::State& state) {
    const table::TableState crowded = *table::parseTable(openRunsTable());
    for (auto _ : state) {
        table::TableState t = crowded;
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_CopyOfCrowdedTable);

}  // namespace
