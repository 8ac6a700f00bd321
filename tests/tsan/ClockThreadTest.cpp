// The clock thread beside the main thread: both touch the two counters, nothing else is shared.
#include "scene/GameApplication.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "tools/uiData.h"

TEST(ClockThread, CountsSecondsBesideMainThreadWritesWithoutARace) {
    engine::Clock::start(engine::Clock::Mode::Real, std::time(nullptr));
    uiData::onLineSecond = 2;
    uiData::timeBackGround = 0;
    GameApplication::CreateTimeThread();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3500);
    int resets = 0;
    while (std::chrono::steady_clock::now() < until) {
        // What entering the background does on the main thread.
        if (++resets % 1000 == 0) uiData::timeBackGround = 0;
        (void)engine::Clock::epochSeconds();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(uiData::onLineSecond, 0) << "the countdown stops at 0";
    uiData::timeBackGround = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    EXPECT_GE(uiData::timeBackGround, 1);
    EXPECT_LE(uiData::timeBackGround, 3);

    GameApplication::stopTimeThreadsForTests();
    uiData::timeBackGround = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(uiData::timeBackGround, 0) << "a stopped clock thread ticks no more";
}

TEST(ClockThread, VirtualTimeTicksTheCountersOncePerSecond) {
    engine::Clock::start(engine::Clock::Mode::Virtual, 0);
    engine::Clock::clearSecondListeners();
    uiData::onLineSecond = 30;
    uiData::timeBackGround = 0;
    GameApplication::CreateTimeThread();
    for (int frame = 0; frame < 60 * 40; ++frame) engine::Clock::advance(1.0 / 60);
    EXPECT_EQ(uiData::onLineSecond, 0);
    EXPECT_EQ(uiData::timeBackGround, 40);
    engine::Clock::clearSecondListeners();
}
