// Interval selectors against 1/60 s frames, delay and repeat, per-frame update order, pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace engine::test {
namespace {

class Scheduling : public EngineTest {};

struct IntervalCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    int expectedFirings;
};

TEST_F(Scheduling, IntervalSelectorsFireAsOftenAsTheElapsedTimeAllows) {
    const IntervalCase cases[] = {
        {"0.15 s over one second", 0.15f, kRepeatForever, 0, 60, 6},
        {"0.15 s just before the first firing", 0.15f, kRepeatForever, 0, 8, 0},
        {"0.15 s exactly at nine frames", 0.15f, kRepeatForever, 0, 9, 1},
        {"0.03 s over one second: twice in some frames", 0.03f, kRepeatForever, 0, 60, 33},
        {"0.03 s over three frames", 0.03f, kRepeatForever, 0, 3, 1},
        {"0.03 s over ten seconds", 0.03f, kRepeatForever, 0, 600, 333},
        {"repeat 2 fires three times in all", 0.15f, 2, 0, 600, 3},
        {"delay then interval", 0.15f, kRepeatForever, 0.5f, 60, 4},
        {"delay not reached", 0.1f, kRepeatForever, 0.5f, 29, 0},
        {"once after a delay", 0, 0, 0.25f, 600, 1},
        {"every frame", 0, kRepeatForever, 0, 17, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartScene();
        int fired = 0;
        node()->schedule([&](float) { ++fired; }, c.interval, c.repeat, c.delay, "tick");
        frames(c.frames);
        EXPECT_EQ(fired, c.expectedFirings);
    }
}

TEST_F(Scheduling, LongFrameCatchesUpSeveralFiringsInOneFrame) {
    int fired = 0;
    node()->schedule([&](float) { ++fired; }, 0.03f, "tick");
    director()->mainLoop(0.1f);
    EXPECT_EQ(fired, 3);
}

TEST_F(Scheduling, ScheduleOnceFiresOnceAndIsGone) {
    int fired = 0;
    node()->scheduleOnce([&](float) { ++fired; }, 0.1f, "later");
    EXPECT_TRUE(node()->isScheduled("later"));
    frames(60);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(node()->isScheduled("later"));
}

TEST_F(Scheduling, UnschedulingItselfInsideTheCallbackStopsFurtherFiringsThatFrame) {
    int fired = 0;
    node()->schedule(
        [&](float) {
            ++fired;
            node()->unschedule("tick");
        },
        0.01f, "tick");
    director()->mainLoop(0.1f);  // would catch up ten times
    frames(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(Scheduling, UnschedulingAnotherKeyInsideACallbackKeepsItFromRunning) {
    int other = 0;
    node()->schedule([&](float) { node()->unschedule("other"); }, "first");
    node()->schedule([&](float) { ++other; }, "other");
    frames(3);
    EXPECT_EQ(other, 0);
}

TEST_F(Scheduling, ReschedulingAKeyReplacesIt) {
    int a = 0, b = 0;
    node()->schedule([&](float) { ++a; }, "tick");
    node()->schedule([&](float) { ++b; }, "tick");
    frames(2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
}

TEST_F(Scheduling, UpdatesRunByPriorityThenRegistrationBeforeIntervalSelectors) {
    std::vector<std::string> order;
    Scheduler& s = director()->getScheduler();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    for (Node* n : {a, b, c}) scene->addChild(n);
    node()->schedule([&](float) { order.push_back("timer"); }, "t");
    s.scheduleUpdate(a, 1, false, [&](float) { order.push_back("a+1"); });
    s.scheduleUpdate(b, 0, false, [&](float) { order.push_back("b0"); });
    s.scheduleUpdate(c, 0, false, [&](float) { order.push_back("c0"); });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"b0", "c0", "a+1", "timer"}));
}

TEST_F(Scheduling, NodeScheduledBeforeItEntersTheSceneWaitsForIt) {
    Node* outside = Node::create();
    outside->retain();
    int fired = 0;
    outside->schedule([&](float) { ++fired; }, "tick");
    frames(2);
    EXPECT_EQ(fired, 0);
    scene->addChild(outside);
    outside->release();
    frames(2);
    EXPECT_EQ(fired, 2);
}

TEST_F(Scheduling, DirectorPauseHoldsSelectorsAndResumeContinuesThem) {
    int fired = 0;
    node()->schedule([&](float) { ++fired; }, "tick");
    director()->pause();
    frames(5);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(director()->isPaused());
    director()->resume();
    frames(5);
    EXPECT_EQ(fired, 5);
}

TEST_F(Scheduling, UpdateScheduledInsideAnUpdateStartsNextFrame) {
    int late = 0;
    Node* second = Node::create();
    scene->addChild(second);
    Scheduler& s = director()->getScheduler();
    s.scheduleUpdate(node(), 0, false,
                     [&](float) { s.scheduleUpdate(second, -1, false, [&](float) { ++late; }); });
    frames(1);
    EXPECT_EQ(late, 0);
    frames(1);
    EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace engine::test
