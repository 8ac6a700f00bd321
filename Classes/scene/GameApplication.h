// The game's application object: launch settings, the one-second clock and the app's
// background and foreground transitions.
#pragma once

#include "engine/core/Application.h"

class GameApplication : public engine::Application {
  public:
    ~GameApplication() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Both keep the game on the table, clock and all, in its file.
    void applicationWillTerminate() override;

    // Starts the once-a-second counters: a detached thread on real time, a listener of the
    // clock seam where its seconds follow the frames (virtual time, so headless scripts stay
    // deterministic, and hosts without threads).
    static void CreateTimeThread();
    // One second of the clock: the countdown stops at 0, the background counter grows.
    static void tickClockCounters();
    // Ends the real-time clock threads and returns once none ticks any more, so a test leaves
    // no thread counting into the next one. The game never stops its clock.
    static void stopTimeThreadsForTests();

  private:
    static void TimeThread();
};
