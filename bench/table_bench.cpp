// The table scene's costs on the headless backend: Play on the title to the dealt table, a new
// deal with all its nodes, a move through the touch path, an undo through the undo button's
// work, and one frame of the win's card flight with all 52 cards in the air, updated alone and
// drawn offscreen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchTable.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/event/EventDispatcher.h"
#include "scene/LayerLogo.h"
#include "table/TableText.h"
#include "tools/GameInProgressFile.h"
#include "tools/RecordFileOps.h"
#include "tools/uiData.h"

namespace {

using Table = bench::LiveTable;

void BM_NewGameWithAllNodes(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        t.layer->newGame();
        t.director->mainLoop(1.0f / 60);  // the removed cards are freed at the frame's end
    }
}
BENCHMARK(BM_NewGameWithAllNodes);

// Play released on the title to the table's first frame: the day check (the day's first Play
// writes the save) and the deal built with all its nodes, with no game in progress kept.
void BM_PlayToDealtTable(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        state.PauseTiming();
        uiData::lastAllDays = 0;
        // The table before kept its game, and Play would resume that instead of dealing.
        std::filesystem::remove(GameInProgressFile::path());
        engine::Scene* scene = LayerLogo::createScene();
        t.director->replaceScene(scene);
        t.frames(1);
        auto* title = static_cast<LayerLogo*>(scene->getChildren().front());
        state.ResumeTiming();
        title->menuPlayCallback(nullptr, engine::Widget::TouchEventType::ENDED);
        t.frames(1);
    }
}
BENCHMARK(BM_PlayToDealtTable)->Unit(benchmark::kMillisecond);

constexpr const char* MOVE_TABLE =
    "0: #90 20 1: #J1 K3 2: #J2 K1 3: #K0 31 4: #J3 Q0 5: #T1 K2 6: #T2 Q3 12: #A1 #A2 #A3";

// A drag of the top card onto another pile through the dispatcher, its flight and landing.
void BM_DragMoveThroughTheTouchPath(benchmark::State& state) {
    Table t;
    const table::TableState start = table::parseTable(MOVE_TABLE).value();
    engine::EventDispatcher& touches = t.director->getEventDispatcher();
    for (auto _ : state) {
        state.PauseTiming();
        t.layer->setTableForTests(start);
        t.frames(1);
        state.ResumeTiming();
        touches.dispatchTouchBegan({55, 920});
        touches.dispatchTouchMoved({205, 860});
        touches.dispatchTouchMoved({358, 830});
        touches.dispatchTouchEnded({358, 830});
        t.frames(8);
    }
}
BENCHMARK(BM_DragMoveThroughTheTouchPath);

void BM_UndoOfAMove(benchmark::State& state) {
    Table t;
    const table::TableState start = table::parseTable(MOVE_TABLE).value();
    engine::EventDispatcher& touches = t.director->getEventDispatcher();
    for (auto _ : state) {
        state.PauseTiming();
        t.layer->setTableForTests(start);
        touches.dispatchTouchBegan({55, 870});
        touches.dispatchTouchEnded({55, 870});
        t.frames(8);
        state.ResumeTiming();
        t.layer->moveUndo();
        t.frames(8);
    }
}
BENCHMARK(BM_UndoOfAMove);

// Every foundation full but for the king of suit 0, which lies alone on pile 0.
constexpr const char* ONE_MOVE_FROM_WIN =
    "0: K0 7: A0 20 30 40 50 60 70 80 90 T0 J0 Q0 8: A1 21 31 41 51 61 71 81 91 T1 J1 Q1 K1 "
    "9: A2 22 32 42 52 62 72 82 92 T2 J2 Q2 K2 10: A3 23 33 43 53 63 73 83 93 T3 J3 Q3 K3";

// The winning tap, then frames until the 52nd card has joined the flight (52 ticks of 0.03 s).
// Returns how many cards fly.
int startFlight(Table& t, const table::TableState& won) {
    t.layer->setTableForTests(won);
    t.frames(1);
    engine::EventDispatcher& touches = t.director->getEventDispatcher();
    touches.dispatchTouchBegan({55, 940});
    touches.dispatchTouchEnded({55, 940});
    t.frames(100);
    int flying = 0;
    for (const table::Pile& pile : t.layer->getTable().piles) {
        for (const table::TableCard& c : pile)
            flying += t.layer->nodeOf(c.card)->getNumberOfRunningActions() > 0;
    }
    return flying;
}

// One frame of the flight; the show lasts 100 ticks, so it is started again, untimed, before it
// would land the cards and hand over to the all-clear.
void winFlightFrames(benchmark::State& state, bool draw) {
    Table t;
    std::unique_ptr<engine::sdl::OffscreenTarget> target;
    if (draw && !(target = engine::sdl::OffscreenTarget::create(720, 1280))) {
        state.SkipWithError("no offscreen target");
        return;
    }
    const table::TableState won = table::parseTable(ONE_MOVE_FROM_WIN).value();
    int inFlight = 0;
    for (auto _ : state) {
        if (inFlight == 0) {
            state.PauseTiming();
            if (startFlight(t, won) != table::DECK_SIZE) {
                state.SkipWithError("not all 52 cards fly");
                break;
            }
            inFlight = 60;
            state.ResumeTiming();
        }
        t.director->mainLoop(1.0f / 60);
        if (target) target->draw(*t.director->getRunningScene());
        --inFlight;
    }
}
BENCHMARK_CAPTURE(winFlightFrames, update, false);
BENCHMARK_CAPTURE(winFlightFrames, update_and_draw, true)->Unit(benchmark::kMillisecond);

}  // namespace
