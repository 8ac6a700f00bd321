// Which timelines keep the window loop awake: one that plays where it can be seen or calls
// someone back does; a stopped one, or a loop out of sight with nobody listening, does not.
#include <string>

#include "../ui/UiFixture.h"
#include "engine/action/ActionManager.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"

namespace engine::test {
namespace {

constexpr const char* kFile =
    R"({"root": {"type": "Node", "name": "Scene", "children": [{"type": "Node", "name": "Node_a"}]},
  "timeline": {"duration": 10,
    "tracks": [{"node": "Node_a", "property": "rotation", "keys": [{"frame": 0, "value": 0}, {"frame": 10, "value": 100}]}]}})";

class TimelineIdle : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        write("Idle.csb", kFile);
        node = CSLoader::createNode("Idle.csb");
        ASSERT_NE(node, nullptr);
        scene->addChild(node);
        timeline = CSLoader::createTimeline("Idle.csb");
        ASSERT_NE(timeline, nullptr);
        node->runAction(timeline);
    }
    static bool awake() { return Director::getInstance()->getActionManager().hasRunningActions(); }

    Node* node = nullptr;
    ActionTimeline* timeline = nullptr;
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

}  // namespace
}  // namespace engine::test
