// A running scene for engine tests, frames of 1/60 s, and a clean Director afterwards.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine::test {

inline constexpr float kFrame = 1.0f / 60;

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { restartScene(); }
    // A fresh Director running a new, empty scene, for each row of a table of cases.
    void restartScene() {
        director()->reset();
        scene = Scene::create();
        director()->runWithScene(scene);
        node_ = nullptr;
    }
    void TearDown() override { director()->reset(); }

    static Director* director() { return Director::getInstance(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop(kFrame);
    }
    // A layer added to the running scene.
    Layer* addLayer(int z = 0) {
        Layer* layer = Layer::create();
        scene->addChild(layer, z);
        return layer;
    }

    // One node in the running scene, made on first use.
    Node* node() {
        if (!node_) {
            node_ = Node::create();
            scene->addChild(node_);
        }
        return node_;
    }

    Scene* scene = nullptr;

  private:
    Node* node_ = nullptr;
};

// Counts the frees of the objects it watches.
struct Tracked : Node {
    ENGINE_CREATE_FUNC(Tracked)
    ~Tracked() override { ++frees; }
    static inline int frees = 0;
};

}  // namespace engine::test
