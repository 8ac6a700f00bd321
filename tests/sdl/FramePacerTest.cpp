// Frame timing of the window loop: frame slots while busy, sleeps bounded by timers and a cap.
#include <gtest/gtest.h>

#include "engine/backend/sdl/FramePacer.h"

namespace {

using engine::sdl::FramePacer;

TEST(FramePacerTest, NextFrameWaitsAsLongAsNothingNeedsIt) {
    struct Case {
        const char* name;
        bool busy;
        double secondsToTimer;
        double expectedWait;
    };
    const double slot = 1.0 / 60;
    const Case cases[] = {
        {"moving scene runs every slot", true, -1, slot},
        {"busy ignores a far timer", true, 5.0, slot},
        {"still scene with no timer wakes after the cap", false, -1, 1.0},
        {"still scene wakes for a due timer", false, 0.15, 0.15},
        {"timer beyond the cap waits only the cap", false, 30.0, 1.0},
        {"overdue timer still waits one slot", false, 0.0, slot},
        {"timer inside the slot waits the slot", false, 0.001, slot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer;
        pacer.frameRun(10.0);
        EXPECT_NEAR(pacer.nextFrameAt(c.busy, c.secondsToTimer) - 10.0, c.expectedWait, 1e-9);
    }
}

TEST(FramePacerTest, FrameTimeCoversTheWholeSleepSoTheClockLosesNothing) {
    FramePacer pacer;
    EXPECT_NEAR(pacer.frameRun(3.0), 1.0 / 60, 1e-9);  // the first frame covers one slot
    EXPECT_NEAR(pacer.frameRun(3.5), 0.5, 1e-9);
    EXPECT_NEAR(pacer.frameRun(4.5), 1.0, 1e-9);
    EXPECT_EQ(pacer.frameRun(4.4), 0.0);  // a clock stepping back never yields negative time
    // Back from the background: the time away is not handed to the game.
    pacer.restart();
    EXPECT_NEAR(pacer.frameRun(90.0), 1.0 / 60, 1e-9);
}

}  // namespace
