// The clock thread beside the main thread: both touch the two counters, nothing else is shared.
// The test waits on what the thread has counted, never for a set time, so a loaded machine
// only makes it slower.
#include "scene/GameApplication.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/Clock.h"
#include "tools/uiData.h"

namespace {

using Steady = std::chrono::steady_clock;

// Runs `step` (if any) until `done` holds; false if it never did within a deadline only a hung
// thread misses.
bool until(const std::function<bool()>& done, const std::function<void()>& step = nullptr) {
    const auto deadline = Steady::now() + std::chrono::seconds(120);
    while (!done()) {
        if (Steady::now() > deadline) return false;
        if (step) step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// The clock thread's end shows as one thread fewer in the process.
size_t threadsOfThisProcess() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

TEST(ClockThread, CountsSecondsBesideMainThreadWritesWithoutARace) {
    engine::Clock::start(engine::Clock::Mode::Real, std::time(nullptr));
    uiData::onLineSecond = 1;
    const auto counting = Steady::now();
    GameApplication::CreateTimeThread();
    const size_t threadsCounting = threadsOfThisProcess();
    int resets = 0;
    ASSERT_TRUE(until([] { return uiData::onLineSecond == 0; },
                      [&] {
                          // What entering the background does on the main thread.
                          if (++resets % 1000 == 0) uiData::timeBackGround = 0;
                          (void)engine::Clock::epochSeconds();
                      }))
        << "the countdown never reached 0";
    // A tick waits a whole second: a slow machine makes it later, never sooner.
    EXPECT_GE(Steady::now() - counting, std::chrono::milliseconds(990));

    // Two more ticks, so that one at least found the countdown at 0.
    uiData::timeBackGround = 0;
    ASSERT_TRUE(until([] { return uiData::timeBackGround >= 2; }));
    GameApplication::stopTimeThreadsForTests();
    EXPECT_EQ(uiData::onLineSecond, 0) << "the countdown stops at 0";
    const int stoppedAt = uiData::timeBackGround;
    EXPECT_TRUE(until([&] { return threadsOfThisProcess() == threadsCounting - 1; }))
        << "the clock thread is still there";
    EXPECT_EQ(uiData::timeBackGround, stoppedAt) << "a stopped clock thread ticks no more";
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

}  // namespace
