// Per-frame updates and interval selectors, ticked by the Director once per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Ref;

class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs `callback` every frame for `target`, before any interval selector; lower priorities
    // first, equal ones in the order they were scheduled. One per target.
    void scheduleUpdate(Ref* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(Ref* target);

    // After `delay` seconds, then every `interval` seconds, 1 + `repeat` times in all
    // (kRepeatForever never stops). A frame longer than the interval fires it as often as the
    // time allows. Scheduling a key the target already has replaces it.
    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // One frame: updates, then interval selectors. Unscheduling anything, the running callback
    // included, is safe from inside a callback; what is scheduled during a frame starts next frame.
    void update(float dt);

    // Seconds until the earliest interval selector is due (0 when one is overdue), negative when
    // none waits. Every-frame updates and zero-interval selectors do not count: a host that
    // sleeps while nothing moves still calls them, only less often.
    double secondsToNextTimer() const;

  private:
    struct Update;
    struct Timer;
    void fire(const std::shared_ptr<Timer>& timer, float dt);
    void sweep();

    std::vector<std::shared_ptr<Update>> updates_;
    std::vector<std::shared_ptr<Update>> pendingUpdates_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_set<const Ref*> pausedTargets_;
    uint64_t nextOrder_ = 0;
    bool updating_ = false;
    bool needsSweep_ = false;
};

}  // namespace engine
