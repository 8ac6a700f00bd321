// What the window loop asks before it sleeps: when the next timer is due, whether actions run.
#include <gtest/gtest.h>

#include "engine/action/ActionManager.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace {

using engine::Director;

class IdleQueryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::getInstance()->reset();
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        node = engine::Node::create();
        scene->addChild(node);
    }
    void TearDown() override { Director::getInstance()->reset(); }
    static engine::Scheduler& scheduler() { return Director::getInstance()->getScheduler(); }
    static void frame(float dt) { Director::getInstance()->mainLoop(dt); }

    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

TEST_F(IdleQueryTest, NextTimerCountsDownAndIgnoresEveryFrameWork) {
    EXPECT_LT(scheduler().secondsToNextTimer(), 0);
    node->scheduleUpdate();
    node->schedule([](float) {}, "every frame");
    EXPECT_LT(scheduler().secondsToNextTimer(), 0);

    node->schedule([](float) {}, 0.15f, "tick");
    node->scheduleOnce([](float) {}, 2.0f, "once");
    EXPECT_NEAR(scheduler().secondsToNextTimer(), 0.15, 1e-6);
    frame(0.1f);
    EXPECT_NEAR(scheduler().secondsToNextTimer(), 0.05, 1e-6);
    node->unschedule("tick");
    EXPECT_NEAR(scheduler().secondsToNextTimer(), 1.9, 1e-6);
    node->pause();
    EXPECT_LT(scheduler().secondsToNextTimer(), 0);
}

TEST_F(IdleQueryTest, RunningActionsKeepFramesComingUntilTheyEnd) {
    auto& actions = Director::getInstance()->getActionManager();
    EXPECT_FALSE(actions.hasRunningActions());
    node->runAction(engine::MoveBy::create(0.5f, {10, 0}));
    EXPECT_TRUE(actions.hasRunningActions());
    node->pause();
    EXPECT_FALSE(actions.hasRunningActions());
    node->resume();
    frame(0.6f);
    frame(0.1f);
    EXPECT_FALSE(actions.hasRunningActions());
}

}  // namespace
