// Action timing, exact endpoints, easings, composition and the action manager's safety.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Node.h"

namespace engine::test {
namespace {

class Actions : public EngineTest {};

struct EndpointCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    int framesToEnd;  // frames of 1/60 s that add up to the duration
    std::function<void(Node*)> expectAtEnd;
};

TEST_F(Actions, ActionsReachTheirExactEndpointAtTheDurationAndAreThenDone) {
    const EndpointCase cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.1f, {0.3f, 700.7f});
         },
         6, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 700.7f)); }},
        {"MoveBy",
         [] {
             return MoveBy::create(0.5f, {10, -20});
         },
         30, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(110, 80)); }},
        {"ScaleTo", [] { return ScaleTo::create(0.3f, 0); }, 18,
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 0); }},
        {"ScaleBy", [] { return ScaleBy::create(0.2f, 3, 0.5f); }, 12,
         [](Node* n) {
             EXPECT_FLOAT_EQ(n->getScaleX(), 3);
             EXPECT_FLOAT_EQ(n->getScaleY(), 0.5f);
         }},
        {"RotateBy", [] { return RotateBy::create(1, 720); }, 60,
         [](Node* n) { EXPECT_EQ(n->getRotation(), 720); }},
        {"RotateTo takes the short way", [] { return RotateTo::create(1, 270); }, 60,
         [](Node* n) { EXPECT_EQ(n->getRotation(), -90); }},
        {"EaseBounceOut",
         [] {
             return EaseBounceOut::create(MoveTo::create(0.5f, {7, 9}));
         },
         30, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7, 9)); }},
        {"EaseBounceIn",
         [] {
             return EaseBounceIn::create(MoveTo::create(0.5f, {7, 9}));
         },
         30, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7, 9)); }},
        {"EaseBackOut", [] { return EaseBackOut::create(ScaleTo::create(0.5f, 1.3f)); }, 30,
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 1.3f); }},
        {"EaseSineIn",
         [] {
             return EaseSineIn::create(MoveTo::create(0.25f, {1, 2}));
         },
         15, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1, 2)); }},
        {"EaseSineOut",
         [] {
             return EaseSineOut::create(MoveTo::create(0.25f, {1, 2}));
         },
         15, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1, 2)); }},
        {"EaseIn rate 2",
         [] {
             return EaseIn::create(MoveTo::create(0.25f, {3, 4}), 2);
         },
         15, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(3, 4)); }},
        {"EaseOut rate 3",
         [] {
             return EaseOut::create(MoveTo::create(0.25f, {3, 4}), 3);
         },
         15, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(3, 4)); }},
        {"Sequence",
         [] {
             return Sequence::create(MoveBy::create(0.1f, {1, 0}), MoveBy::create(0.2f, {0, 1}));
         },
         18, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(101, 101)); }},
        {"Spawn",
         [] {
             return Spawn::create(MoveTo::create(0.1f, {5, 5}), ScaleTo::create(0.3f, 2));
         },
         18,
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), Vec2(5, 5));
             EXPECT_EQ(n->getScaleX(), 2);
         }},
        {"Repeat",
         [] {
             return Repeat::create(MoveBy::create(0.1f, {1, 0}), 3);
         },
         18, [](Node* n) { EXPECT_FLOAT_EQ(n->getPositionX(), 103); }},
        {"zero-length MoveTo ends in its first step",
         [] {
             return MoveTo::create(0, {9, 9});
         },
         1, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(9, 9)); }},
        {"Hide", [] { return Hide::create(); }, 1, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node()->stopAllActions();
        node()->setPosition(100, 100);
        node()->setScale(1);
        node()->setRotation(0);
        node()->setVisible(true);
        node()->runAction(c.make());
        frames(c.framesToEnd - 1);
        if (c.framesToEnd > 1) {
            EXPECT_EQ(node()->getNumberOfRunningActions(), 1u);
        }
        frames(1);
        c.expectAtEnd(node());
        EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(Actions, EasingsStartAtZeroEndAtOneAndBackOutOvershoots) {
    struct Probe : ActionInterval {
        static Probe* create() {
            return createNew<Probe>([](Probe& p) { return p.initWithDuration(1); });
        }
        Probe* clone() const override { return create(); }
        void update(float t) override { seen.push_back(t); }
        std::vector<float> seen;
    };
    const std::vector<std::pair<const char*, std::function<ActionInterval*(ActionInterval*)>>>
        easings = {
            {"BounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }},
            {"BounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }},
            {"BackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }},
            {"BackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }},
            {"SineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }},
            {"SineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }},
            {"In 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }},
            {"Out 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }},
        };
    for (const auto& [name, make] : easings) {
        SCOPED_TRACE(name);
        Probe* probe = Probe::create();
        ActionInterval* eased = make(probe);
        eased->startWithTarget(node());
        eased->update(0);
        eased->update(0.8f);
        eased->update(1);
        ASSERT_EQ(probe->seen.size(), 3u);
        EXPECT_EQ(probe->seen[0], 0);
        EXPECT_EQ(probe->seen[2], 1);
        if (std::string(name) == "BackOut") {
            EXPECT_GT(probe->seen[1], 1);
        }
        eased->stop();
    }
}

TEST_F(Actions, SequenceRunsCallbacksInOrderEvenWhenOneFrameSpansThem) {
    std::vector<std::string> log;
    node()->runAction(Sequence::create(
        CallFunc::create([&] { log.push_back("a"); }), DelayTime::create(0.005f),
        CallFunc::create([&] { log.push_back("b"); }), DelayTime::create(0.005f),
        CallFuncN::create([&](Node* n) { log.push_back(n == node() ? "c" : "?"); }), nullptr));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Actions, SequenceStartsEachMoveFromWhereThePreviousLeftIt) {
    node()->setPosition(0, 0);
    node()->runAction(
        Sequence::create(MoveTo::create(0.1f, {10, 0}), MoveBy::create(0.1f, {0, 10})));
    frames(9);  // halfway through the second
    EXPECT_NEAR(node()->getPositionX(), 10, 1e-4);
    EXPECT_NEAR(node()->getPositionY(), 5, 1e-4);
}

TEST_F(Actions, CallbackDelayedInSequenceFiresAtItsTime) {
    int fired = 0;
    node()->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++fired; })));
    frames(29);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    frames(30);
    EXPECT_EQ(fired, 1);
}

TEST_F(Actions, RepeatOfAnInstantRunsItTheGivenNumberOfTimes) {
    int fired = 0;
    node()->runAction(Repeat::create(CallFunc::create([&] { ++fired; }), 4));
    frames(2);
    EXPECT_EQ(fired, 4);
}

TEST_F(Actions, RepeatForeverKeepsItsRhythmAndNeverEnds) {
    int fired = 0;
    node()->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++fired; }))));
    frames(60);
    EXPECT_EQ(fired, 10);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 1u);
}

TEST_F(Actions, OrbitCameraSqueezesTheViewByTheCosineWithoutTouchingTheScale) {
    node()->setScale(0.8f);
    node()->runAction(Sequence::create(OrbitCamera::create(0.1f, 1, 0, 0, 90, 0, 0),
                                       OrbitCamera::create(0.1f, 1, 0, 270, 90, 0, 0)));
    frames(3);
    EXPECT_NEAR(node()->getViewScaleX(), std::cos(45 * 3.14159265 / 180), 1e-4);
    frames(3);
    EXPECT_NEAR(node()->getViewScaleX(), 0, 1e-6);
    frames(6);
    EXPECT_EQ(node()->getViewScaleX(), 1);
    EXPECT_EQ(node()->getScaleX(), 0.8f);
}

TEST_F(Actions, TargetedActionMovesTheOtherNode) {
    Node* other = Node::create();
    scene->addChild(other);
    node()->runAction(TargetedAction::create(other, MoveTo::create(0.1f, {50, 60})));
    frames(6);
    EXPECT_EQ(other->getPosition(), Vec2(50, 60));
    EXPECT_EQ(node()->getPosition(), Vec2(0, 0));
}

TEST_F(Actions, StopByTagStopsOnlyThatAction) {
    Action* move = MoveBy::create(1, {60, 0});
    move->setTag(7);
    node()->runAction(move);
    node()->runAction(ScaleTo::create(1, 2));
    EXPECT_EQ(node()->getActionByTag(7), move);
    node()->stopActionByTag(7);
    EXPECT_EQ(node()->getActionByTag(7), nullptr);
    frames(60);
    EXPECT_EQ(node()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(node()->getScaleX(), 2);
}

TEST_F(Actions, StoppingAllActionsInsideACallbackEndsTheSequenceThere) {
    int after = 0;
    node()->runAction(Sequence::create(CallFunc::create([&] { node()->stopAllActions(); }),
                                       CallFunc::create([&] { ++after; })));
    node()->runAction(MoveBy::create(0.1f, {10, 0}));
    frames(10);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, ActionStartedInsideACallbackStepsFromTheNextFrame) {
    node()->runAction(CallFunc::create([&] { node()->runAction(MoveBy::create(0.1f, {6, 0})); }));
    frames(1);
    EXPECT_EQ(node()->getPositionX(), 0);
    frames(6);
    EXPECT_EQ(node()->getPositionX(), 6);
}

TEST_F(Actions, DirectorPauseHoldsActionsAndResumeContinuesThem) {
    node()->runAction(MoveBy::create(0.1f, {6, 0}));
    director()->pause();
    frames(10);
    EXPECT_EQ(node()->getPositionX(), 0);
    director()->resume();
    frames(6);
    EXPECT_EQ(node()->getPositionX(), 6);
}

TEST_F(Actions, ReverseUndoesAndCloneRunsAgain) {
    Sequence* there = Sequence::create(MoveBy::create(0.1f, {10, 0}), ScaleBy::create(0.1f, 2));
    node()->runAction(Sequence::create(there, there->reverse(), there->clone()));
    frames(36);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 10);
    EXPECT_FLOAT_EQ(node()->getScaleX(), 2);
}

TEST_F(Actions, RunningAnActionThatAlreadyRunsIsRefused) {
    Action* move = MoveBy::create(1, {60, 0});
    node()->runAction(move);
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::test
