// Engine frame cost: one frame update of a scene of 500 nodes, each running a move.
#include <benchmark/benchmark.h>

#include "engine/action/CompositeActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace {

void BM_FrameOf500MovingNodes(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < 500; ++i) {
        engine::Node* node = engine::Node::create();
        node->setPosition(static_cast<float>(i % 20) * 36, static_cast<float>(i / 20) * 51);
        scene->addChild(node);
        // Back and forth forever, so every frame of the run has 500 moves to step.
        node->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveTo::create(0.5f, {360, 640}),
                                     engine::MoveTo::create(0.5f, node->getPosition()))));
    }
    director->mainLoop(1.0f / 60);
    for (auto _ : state) director->mainLoop(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 500);
    director->reset();
}
BENCHMARK(BM_FrameOf500MovingNodes);

}  // namespace
