// Keyframe evaluation: holds before and after the keys, eases between them, steps switch.
#include "engine/layout/TimelineModel.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Track rotationTrack(Ease firstEase) {
    Track t;
    t.property = TrackProperty::Rotation;
    t.keys = {{10, 0.0f, firstEase}, {20, 100.0f, Ease::Linear}, {30, 50.0f, Ease::Linear}};
    return t;
}

TEST(TimelineModel, RotationBetweenKeysFollowsTheEarlierKeysEase) {
    struct Case {
        const char* name;
        Ease ease;
        int frame;
        float expected;
    } cases[] = {
        {"BeforeFirstKeyHoldsFirstValue", Ease::Linear, 0, 0},
        {"OnFirstKey", Ease::Linear, 10, 0},
        {"HalfwayLinear", Ease::Linear, 15, 50},
        {"OnMiddleKeyExactly", Ease::QuadIn, 20, 100},
        {"HalfwayQuadIn", Ease::QuadIn, 15, 25},
        {"HalfwayQuadOut", Ease::QuadOut, 15, 75},
        {"StepHoldsUntilNextKey", Ease::Step, 19, 0},
        {"SecondSegmentUsesItsOwnEase", Ease::Step, 25, 75},
        {"AfterLastKeyHoldsLastValue", Ease::Linear, 99, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(std::get<float>(trackValueAt(rotationTrack(c.ease), c.frame)), c.expected);
    }
}

TEST(TimelineModel, EveryEaseEndsExactlyOnItsEndpoints) {
    for (Ease e : {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, Ease::SineIn,
                   Ease::SineOut, Ease::SineInOut}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(easeProgress(e, 0), 0);
        EXPECT_EQ(easeProgress(e, 1), 1);
    }
}

TEST(TimelineModel, PositionInterpolatesBothAxesAndImagesSwitchAtTheirKey) {
    Track move;
    move.property = TrackProperty::Position;
    move.keys = {{0, Vec2(0, 100), Ease::Linear}, {4, Vec2(40, 0), Ease::Linear}};
    EXPECT_EQ(std::get<Vec2>(trackValueAt(move, 1)), Vec2(10, 75));

    Track image;
    image.property = TrackProperty::Image;
    image.keys = {{0, std::string("a.png"), Ease::Step}, {5, std::string("b.png"), Ease::Step}};
    EXPECT_EQ(std::get<std::string>(trackValueAt(image, 4)), "a.png");
    EXPECT_EQ(std::get<std::string>(trackValueAt(image, 5)), "b.png");
}

}  // namespace
}  // namespace engine
