// Ownership: the autorelease pool, removal with cleanup, removal from inside callbacks.
#include <gtest/gtest.h>

#include <utility>

#include "EngineFixture.h"
#include "engine/action/Actions.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace engine::test {
namespace {

class Lifetime : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tracked::frees = 0;
    }
};

TEST_F(Lifetime, UnownedCreatedNodeIsFreedWhenThePoolDrains) {
    Tracked::create();
    EXPECT_EQ(Tracked::frees, 0);
    frames(1);
    EXPECT_EQ(Tracked::frees, 1);
}

TEST_F(Lifetime, ChildKeptByParentAcrossFrames) {
    Node* child = Tracked::create();
    scene->addChild(child);
    frames(2);
    EXPECT_EQ(Tracked::frees, 0);
    EXPECT_EQ(child->getReferenceCount(), 1u);
}

TEST_F(Lifetime, RemovedChildWithCleanupIsFreedAndItsWorkStops) {
    Node* child = Tracked::create();
    scene->addChild(child);
    frames(1);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    child->runAction(RepeatForever::create(MoveBy::create(1, {10, 0})));
    frames(1);
    EXPECT_EQ(ticks, 1);
    child->removeFromParent();
    EXPECT_EQ(Tracked::frees, 1);
    frames(3);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Lifetime, ChildRemovedWithoutCleanupSurvivesWhileHeldAndResumesWhenAddedBack) {
    Node* child = Tracked::create();
    scene->addChild(child);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    child->retain();
    child->removeFromParentAndCleanup(false);
    frames(2);
    EXPECT_EQ(ticks, 0);  // paused while out of the scene
    scene->addChild(child);
    child->release();
    frames(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Lifetime, NodeRemovingItselfInsideItsOwnUpdateIsFreedAfterTheCall) {
    struct SelfRemover : Tracked {
        ENGINE_CREATE_FUNC(SelfRemover)
        void update(float) override {
            removeFromParent();
            // Still alive here: the scheduler holds the node through its own call.
            setPosition(1, 2);
            ++calls;
        }
        int calls = 0;
    };
    auto* node = SelfRemover::create();
    scene->addChild(node);
    node->scheduleUpdate();
    frames(3);
    EXPECT_EQ(Tracked::frees, 1);
}

TEST_F(Lifetime, NodeRemovingItselfInsideItsScheduledCallbackIsSafe) {
    Node* node = Tracked::create();
    scene->addChild(node);
    int calls = 0;
    node->schedule(
        [&, node](float) {
            ++calls;
            node->removeFromParent();
            node->setVisible(false);
        },
        0.03f, "once");
    frames(10);  // 0.166 s would be five firings had the node lived
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tracked::frees, 1);
}

TEST_F(Lifetime, CallbackRemovingAnotherScheduledNodeStopsThatNodeAtOnce) {
    Node* a = Tracked::create();
    Node* b = Tracked::create();
    scene->addChild(a);
    scene->addChild(b);
    int bCalls = 0;
    a->schedule(
        [&b](float) {
            if (b) std::exchange(b, nullptr)->removeFromParent();
        },
        "kill");
    b->schedule([&](float) { ++bCalls; }, "work");
    frames(2);
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(Tracked::frees, 1);
}

TEST_F(Lifetime, RemoveSelfInSequenceFreesTheNodeAndSkipsTheRest) {
    Node* node = Tracked::create();
    scene->addChild(node);
    int before = 0, after = 0;
    node->runAction(Sequence::create(CallFunc::create([&] { ++before; }), RemoveSelf::create(),
                                     CallFunc::create([&] { ++after; })));
    frames(2);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Tracked::frees, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Lifetime, CallFuncRemovingItsNodeMidSequenceIsSafe) {
    Node* node = Tracked::create();
    scene->addChild(node);
    node->runAction(Sequence::create(MoveBy::create(0.05f, {5, 0}),
                                     CallFunc::create([node] { node->removeFromParent(); }),
                                     MoveBy::create(0.05f, {5, 0})));
    frames(10);
    EXPECT_EQ(Tracked::frees, 1);
}

TEST_F(Lifetime, ParentFreedWithChildrenFreesTheWholeSubtree) {
    Node* parent = Tracked::create();
    parent->addChild(Tracked::create());
    parent->addChild(Tracked::create());
    scene->addChild(parent);
    frames(1);
    EXPECT_EQ(Tracked::frees, 0);
    scene->removeAllChildren();
    EXPECT_EQ(Tracked::frees, 3);
}

TEST_F(Lifetime, UserObjectIsHeldByItsNode) {
    Node* node = Node::create();
    scene->addChild(node);
    node->setUserObject(Tracked::create());
    frames(1);
    EXPECT_EQ(Tracked::frees, 0);
    node->removeFromParent();
    EXPECT_EQ(Tracked::frees, 1);
}

TEST_F(Lifetime, ReplacedSceneLeavesAtTheNextFrameEvenWhenReplacedFromItsOwnCallback) {
    Node* child = Tracked::create();
    scene->addChild(child);
    Scene* next = Scene::create();
    child->scheduleOnce([next](float) { Director::getInstance()->replaceScene(next); }, 0, "go");
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_EQ(Tracked::frees, 0);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_EQ(Tracked::frees, 1);
}

TEST_F(Lifetime, FactoryReturnsNullAndFreesWhenInitFails) {
    struct Failing : Tracked {
        ENGINE_CREATE_FUNC(Failing)
        bool init() override { return false; }
    };
    EXPECT_EQ(Failing::create(), nullptr);
    EXPECT_EQ(Tracked::frees, 1);
}

}  // namespace
}  // namespace engine::test
