// When timelines need frames: one that plays where it can be seen or calls someone back keeps
// the window loop awake, a stopped one or a loop out of sight with nobody listening does not;
// a loop nobody listens to asks for a frame only when what it shows has moved by a pixel, and
// not through its holds.
#include <algorithm>
#include <string>

#include "../ui/UiFixture.h"
#include "engine/action/ActionManager.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"

namespace engine::test {
namespace {

// A layout file of the test's own, built into the scene with its timeline running on it.
class RunningTimeline : public UiTest {
  protected:
    void start(const std::string& file, const std::string& json) {
        write(file, json);
        layout = CSLoader::createNode(file);
        ASSERT_NE(layout, nullptr);
        scene->addChild(layout);
        timeline = CSLoader::createTimeline(file);
        ASSERT_NE(timeline, nullptr);
        layout->runAction(timeline);
    }

    Node* layout = nullptr;
    ActionTimeline* timeline = nullptr;
};

constexpr const char* kIdleFile =
    R"({"root": {"type": "Node", "name": "Scene", "children": [{"type": "Node", "name": "Node_a"}]},
  "timeline": {"duration": 10,
    "tracks": [{"node": "Node_a", "property": "rotation", "keys": [{"frame": 0, "value": 0}, {"frame": 10, "value": 100}]}]}})";

class TimelineIdle : public RunningTimeline {
  protected:
    void SetUp() override {
        RunningTimeline::SetUp();
        start("Idle.csb", kIdleFile);
        node = layout;
    }
    static bool awake() { return Director::getInstance()->getActionManager().hasRunningActions(); }

    Node* node = nullptr;
};

TEST_F(TimelineIdle, OnlyTimelinesThatShowOrCallBackKeepFramesComing) {
    struct Case {
        const char* name;
        bool loop;
        bool hidden;
        bool callback;
        bool awake;
    };
    const Case cases[] = {
        {"looping in sight", true, false, false, true},
        {"looping out of sight", true, true, false, false},
        {"looping out of sight with a last-frame callback", true, true, true, true},
        {"playing once out of sight, not yet at its end", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->setVisible(!c.hidden);
        if (c.callback)
            timeline->setLastFrameCallFunc([] {});
        else
            timeline->clearLastFrameCallFunc();
        timeline->gotoFrameAndPlay(0, c.loop);
        EXPECT_EQ(awake(), c.awake);
    }
}

TEST_F(TimelineIdle, StoppedTimelinesLetTheLoopSleep) {
    timeline->gotoFrameAndPlay(0, false);
    frames(20);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_FALSE(awake());
    timeline->gotoFrameAndPause(5);
    EXPECT_FALSE(awake());
}

// Node_a travels 100 units between frames 30 and 40 and holds still the rest of the 60 frames;
// Node_b, with no track of its own at frame 0, turns all the time.
constexpr const char* kPacingFile = R"({"root": {"type": "Node", "name": "Scene", "children": [
    {"type": "Node", "name": "Node_a"}, {"type": "Node", "name": "Node_b"}]},
  "timeline": {"duration": 60, "tracks": [
    {"node": "Node_a", "property": "position", "keys": [{"frame": 0, "value": [0, 0]},
      {"frame": 30, "value": [0, 0]}, {"frame": 40, "value": [100, 0]}]},
    {"node": "Node_b", "property": "rotation", "keys": [{"frame": 0, "value": 0},
      {"frame": 60, "value": 360}]}]}})";

class TimelinePacing : public RunningTimeline {
  protected:
    void SetUp() override {
        RunningTimeline::SetUp();
        start("Pacing.csb", kPacingFile);
        layout->getChildByName("Node_b")->setVisible(false);
    }
    double wait() const { return timeline->secondsToNextChange(); }
    float x() const { return layout->getChildByName("Node_a")->getPosition().x; }
};

// The first step after a goto enters the frame the goto showed; the change is one step later.
TEST_F(TimelinePacing, OnlyLoopsNobodyListensToMaySkipFrames) {
    const double moving = std::max(2.05 / 60, 1.0 / ActionTimeline::kDecorationFramesPerSecond);
    struct Case {
        const char* name;
        bool loop, callback, turningShown;
        double wait;
    } cases[] = {
        {"played once", false, false, false, 0},
        {"looping with a last-frame callback", true, true, false, 0},
        {"looping, a shown node turning", true, false, true, moving},
        {"looping, the shown node holding for 31 frames", true, false, false, 32.05 / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layout->getChildByName("Node_b")->setVisible(c.turningShown);
        if (c.callback)
            timeline->setLastFrameCallFunc([] {});
        else
            timeline->clearLastFrameCallFunc();
        timeline->gotoFrameAndPlay(0, c.loop);
        EXPECT_NEAR(wait(), c.wait, 1e-9);
    }
}

TEST_F(TimelinePacing, IdleTimelinesNeverAskForAFrame) {
    timeline->gotoFrameAndPlay(0, true);
    layout->setVisible(false);
    EXPECT_EQ(wait(), Action::kNever);  // out of sight
    layout->setVisible(true);
    timeline->gotoFrameAndPause(10);
    EXPECT_EQ(wait(), Action::kNever);
    // A loop whose shown part never changes: Node_a holds from frame 40 to the end.
    timeline->gotoFrameAndPlay(45, 60, true);
    EXPECT_EQ(wait(), Action::kNever);
}

// The host sleeps as long as asked and hands the time slept to one step: that step must show
// the change it woke for, not a frame short of it, however the time was cut.
TEST_F(TimelinePacing, OneStepOfTheTimeSleptShowsTheChange) {
    timeline->gotoFrameAndPlay(0, true);
    frames(7);                         // part way into the hold
    director()->mainLoop(1.0f / 130);  // and a fraction of a frame besides
    const double slept = wait();
    EXPECT_NEAR(slept, (32 - 7 - 60.0 / 130 + 0.05) / 60, 1e-6);
    director()->mainLoop(static_cast<float>(slept));
    EXPECT_GT(x(), 0);
    EXPECT_LT(x(), 100.0f / 10 * 1.5f);  // one frame into the move, not more
}

TEST_F(TimelinePacing, LoopChangesAreDrawnButAskForNoFrameSlot) {
    timeline->gotoFrameAndPlay(29, true);
    Director::clearRedraw();
    frames(3);  // into frame 31, the first that moves
    EXPECT_TRUE(Director::needsRedraw());
    EXPECT_FALSE(Director::changedUnpaced());
    layout->getChildByName("Node_a")->setPosition(5, 5);
    EXPECT_TRUE(Director::changedUnpaced());
}

TEST_F(TimelinePacing, TheManagerAnswersForItsSoonestUnpausedAction) {
    ActionManager& actions = director()->getActionManager();
    timeline->gotoFrameAndPlay(0, true);
    EXPECT_NEAR(actions.secondsToNextChange(), 32.05 / 60, 1e-9);
    layout->getChildByName("Node_b")->setVisible(true);
    EXPECT_NEAR(actions.secondsToNextChange(),
                std::max(2.05 / 60, 1.0 / ActionTimeline::kDecorationFramesPerSecond), 1e-9);
    layout->pause();
    EXPECT_EQ(actions.secondsToNextChange(), Action::kNever);
}

}  // namespace
}  // namespace engine::test
