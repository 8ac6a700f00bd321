// The table scene's costs on the headless backend: a new deal with all its nodes, a move
// through the touch path, an undo through the undo button's work.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "LayerMainUI.h"
#include "MusicHelper.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/headless/NullAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/event/EventDispatcher.h"
#include "table/TableText.h"
#include "tools/RecordFileOps.h"
#include "tools/uiData.h"

namespace {

// A headless table on virtual time with silent audio; saves go to a scratch directory.
class Table {
  public:
    Table() {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(KLONDIKE_BUILD_DIR);
        files.addSearchPath("res");
        files.setWritablePath("/tmp");
        engine::setLogSink([](const std::string&) {});
        engine::Clock::start(engine::Clock::Mode::Virtual, 1'700'000'000);
        engine::AudioEngine::install(std::make_unique<engine::NullAudio>());
        MusicHelper::purgeShared();
        // Saving is the store's cost, not the table's.
        uiData::resetForTests();
        uiData::getInstance();
        director->reset();
        engine::Scene* scene = engine::Scene::create();
        director->runWithScene(scene);
        srand48(1);
        layer = LayerMainUI::create();
        scene->addChild(layer);
        frames(120);
    }
    ~Table() {
        director->reset();
        MusicHelper::purgeShared();
        engine::AudioEngine::install(nullptr);
        engine::setLogSink(nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director->mainLoop(1.0f / 60);
    }

    engine::Director* director = engine::Director::getInstance();
    LayerMainUI* layer = nullptr;
};

void BM_NewGameWithAllNodes(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        t.layer->newGame();
        t.director->mainLoop(1.0f / 60);  // the removed cards are freed at the frame's end
    }
}
BENCHMARK(BM_NewGameWithAllNodes);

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

}  // namespace
