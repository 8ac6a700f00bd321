// Timeline playback on a loaded node: once against looping, the last-frame callback replaced
// from inside itself, still states every five frames, events in order, and removal mid-play.
#include "engine/layout/ActionTimeline.h"

#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/core/Sprite.h"
#include "engine/layout/CSLoader.h"

namespace engine::test {
namespace {

// Frames 0..20: "animation0" is 0..10, "animation1" 11..20. The sprite turns 10 degrees a frame
// and changes image every five frames; events at 3 (two, in file order) and 15.
constexpr const char* kFile =
    R"({"root": {"type": "Node", "name": "Scene", "children": [{"type": "Sprite", "name": "Sprite_a"}]},
  "timeline": {"duration": 20,
    "animations": [{"name": "animation0", "start": 0, "end": 10}, {"name": "animation1", "start": 11, "end": 20}],
    "tracks": [
      {"node": "Sprite_a", "property": "rotation", "keys": [{"frame": 0, "value": 0}, {"frame": 20, "value": 200}]},
      {"node": "Sprite_a", "property": "image", "keys": [{"frame": 0, "value": "s0.png"}, {"frame": 5, "value": "s1.png"},
                                                        {"frame": 10, "value": "s2.png"}, {"frame": 15, "value": "s3.png"}]}],
    "events": [{"frame": 15, "name": "late"}, {"frame": 3, "name": "first", "node": "Sprite_a"}, {"frame": 3, "name": "second"}]}})";

class Timeline : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* image : {"s0.png", "s1.png", "s2.png", "s3.png"})
            write(image, pngOfSize(10, 10));
        write("Scene.csb", kFile);
        node = CSLoader::createNode("Scene.csb");
        ASSERT_NE(node, nullptr);
        scene->addChild(node);
        sprite = node->getChildByName<Sprite*>("Sprite_a");
        timeline = CSLoader::createTimeline("Scene.csb");
        ASSERT_NE(timeline, nullptr);
        node->runAction(timeline);
    }

    Node* node = nullptr;
    Sprite* sprite = nullptr;
    ActionTimeline* timeline = nullptr;
};

TEST_F(Timeline, PlayOnceStopsOnTheLastFrameAndCallsBackOnce) {
    int calls = 0;
    timeline->setLastFrameCallFunc([&] { ++calls; });
    timeline->play("animation0", false);
    frames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 100);
}

TEST_F(Timeline, LoopingCallsBackEveryPassAndWrapsToTheStart) {
    int calls = 0;
    timeline->setLastFrameCallFunc([&] { ++calls; });
    timeline->play("animation1", true);
    frames(10);  // frames 11..20 shown: the end reached once
    EXPECT_EQ(calls, 1);
    frames(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 11);
    frames(19);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(Timeline, LastFrameCallbackReplacedFromInsideItselfStartsTheNextAnimation) {
    // The title scene's pattern: the intro's end clears its callback and loops the second part.
    std::vector<std::string> calls;
    timeline->setLastFrameCallFunc([&] {
        calls.push_back("intro");
        timeline->clearLastFrameCallFunc();
        timeline->setLastFrameCallFunc([&] { calls.push_back("loop"); });
        timeline->play("animation1", true);
    });
    timeline->play("animation0", false);
    frames(11);
    EXPECT_EQ(calls, (std::vector<std::string>{"intro"}));
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 11);
    frames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"intro", "loop", "loop"}));
    EXPECT_GE(timeline->getCurrentFrame(), 11);
}

TEST_F(Timeline, PauseAtFiveTimesNShowsThatStillStateAndStaysThere) {
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        timeline->gotoFrameAndPause(5 * n);
        frames(7);
        EXPECT_FALSE(timeline->isPlaying());
        EXPECT_EQ(timeline->getCurrentFrame(), 5 * n);
        EXPECT_EQ(sprite->getTextureName(), "s" + std::to_string(n) + ".png");
        EXPECT_FLOAT_EQ(sprite->getRotation(), 50.0f * static_cast<float>(n));
    }
}

TEST_F(Timeline, GotoBeforeRunningShowsTheFrameOnceRun) {
    ActionTimeline* fresh = CSLoader::createTimeline("Scene.csb");
    fresh->gotoFrameAndPause(10);
    node->stopAllActions();
    node->runAction(fresh);
    EXPECT_EQ(sprite->getTextureName(), "s2.png");
}

TEST_F(Timeline, FrameEventsArriveInFrameThenFileOrderEvenWhenOneStepCoversThemAll) {
    for (const float step : {kFrame, 1.0f}) {
        SCOPED_TRACE(step);
        std::vector<std::string> seen;
        timeline->setFrameEventCallFunc([&](Frame* frame) {
            auto* event = dynamic_cast<EventFrame*>(frame);
            ASSERT_NE(event, nullptr);
            seen.push_back(event->getEvent() + "@" + std::to_string(event->getFrameIndex()) + ":" +
                           event->getNode()->getName());
        });
        timeline->gotoFrameAndPlay(0, false);
        for (int i = 0; i < 30 && timeline->isPlaying(); ++i) director()->mainLoop(step);
        EXPECT_EQ(seen, (std::vector<std::string>{"first@3:Sprite_a", "second@3:Scene",
                                                  "late@15:Scene"}));
    }
}

TEST_F(Timeline, UnknownAnimationIsLoggedAndChangesNothing) {
    timeline->gotoFrameAndPause(5);
    timeline->play("animation9", true);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("no animation \"animation9\""), std::string::npos);
}

TEST_F(Timeline, NodeRemovedMidPlayStopsTheTimelineSafely) {
    struct Case {
        const char* name;
        bool fromInsideAnEvent;
    } cases[] = {{"BetweenFrames", false}, {"InsideAFrameEvent", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* target = CSLoader::createNode("Scene.csb");
        scene->addChild(target);
        ActionTimeline* t = CSLoader::createTimeline("Scene.csb");
        target->runAction(t);
        int events = 0;
        t->setFrameEventCallFunc([&](Frame*) {
            ++events;
            if (c.fromInsideAnEvent) target->removeFromParent();
        });
        t->gotoFrameAndPlay(0, true);
        if (!c.fromInsideAnEvent) {
            frames(2);
            target->removeFromParent();
        }
        frames(30);  // the pool drains: the node and its timeline are gone
        EXPECT_EQ(events, c.fromInsideAnEvent ? 1 : 0);
    }
}

TEST_F(Timeline, TrackedChildRemovedMidPlayIsStillSafeToAnimate) {
    timeline->gotoFrameAndPlay(0, true);
    frames(2);
    sprite->removeFromParent();
    frames(30);
    EXPECT_TRUE(timeline->isPlaying());
}

}  // namespace
}  // namespace engine::test
