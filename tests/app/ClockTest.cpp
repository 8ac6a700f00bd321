// The clock seam as the host uses it: virtual time moved by frames, whole-second ticks.
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

TEST(VirtualClock, TicksOncePerWholeSecondCrossedAtSixtyFrames) {
    engine::Clock::start(engine::Clock::Mode::Virtual, 1'000'000);
    int ticks = 0;
    engine::Clock::addSecondListener([&] { ++ticks; });
    for (int frame = 0; frame < 60 * 5 - 1; ++frame) engine::Clock::advance(1.0 / 60);
    EXPECT_EQ(ticks, 4);  // 4.983 s
    engine::Clock::advance(1.0 / 60);
    EXPECT_EQ(ticks, 5);
    engine::Clock::advance(2.5);  // a long step crosses two seconds at once
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(engine::Clock::epochSeconds(), 1'000'007);
    engine::Clock::clearSecondListeners();
}

TEST(VirtualClock, RealModeIgnoresAdvance) {
    engine::Clock::start(engine::Clock::Mode::Real, 5000);
    engine::Clock::advance(3600);
    EXPECT_LT(engine::Clock::elapsedSeconds(), 60);
    engine::Clock::start(engine::Clock::Mode::Virtual, 0);
}
