// Per-frame updates and interval selectors with catch-up, delay and repeat counts.
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {
// Frame times are floats; a firing due within this much of now is due now, so that nine
// 1/60 s frames make one 0.15 s interval however the sums round.
constexpr double kTimeSlack = 1e-6;
}  // namespace

struct Scheduler::Update {
    Ref* target;
    int priority;
    uint64_t order;
    Callback callback;
    bool dead = false;
};

struct Scheduler::Timer {
    Ref* target;
    std::string key;
    Callback callback;
    double interval;
    double delay;
    unsigned repeat;
    double elapsed = 0;
    unsigned fired = 0;
    bool delaying;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, Callback callback) {
    unscheduleUpdate(target);
    if (paused) pausedTargets_.insert(target);
    auto entry =
        std::make_shared<Update>(Update{target, priority, nextOrder_++, std::move(callback)});
    if (updating_) {
        pendingUpdates_.push_back(std::move(entry));
        return;
    }
    auto at =
        std::upper_bound(updates_.begin(), updates_.end(), priority,
                         [](int p, const std::shared_ptr<Update>& u) { return p < u->priority; });
    updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& u : *list)
            if (u->target == target && !u->dead) {
                u->dead = true;
                needsSweep_ = true;
            }
    if (!updating_) sweep();
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    unschedule(key, target);
    if (paused) pausedTargets_.insert(target);
    timers_.push_back(
        std::make_shared<Timer>(Timer{target, key, std::move(callback), std::max(0.0f, interval),
                                      std::max(0.0f, delay), repeat, 0, 0, delay > 0}));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    for (auto& t : timers_)
        if (t->target == target && t->key == key && !t->dead) {
            t->dead = true;
            needsSweep_ = true;
        }
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
        return !t->dead && t->target == target && t->key == key;
    });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& u : *list)
            if (u->target == target) u->dead = true;
    for (auto& t : timers_)
        if (t->target == target) t->dead = true;
    // The address may be reused by a new object, which must not start paused.
    pausedTargets_.erase(target);
    needsSweep_ = true;
    if (!updating_) sweep();
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& u : *list) u->dead = true;
    for (auto& t : timers_) t->dead = true;
    pausedTargets_.clear();
    needsSweep_ = true;
    if (!updating_) sweep();
}

void Scheduler::pauseTarget(Ref* target) {
    pausedTargets_.insert(target);
}
void Scheduler::resumeTarget(Ref* target) {
    pausedTargets_.erase(target);
}
bool Scheduler::isTargetPaused(const Ref* target) const {
    return pausedTargets_.count(target) != 0;
}

void Scheduler::sweep() {
    if (!needsSweep_) return;
    std::erase_if(updates_, [](const auto& u) { return u->dead; });
    std::erase_if(pendingUpdates_, [](const auto& u) { return u->dead; });
    std::erase_if(timers_, [](const auto& t) { return t->dead; });
    needsSweep_ = false;
}

void Scheduler::fire(const std::shared_ptr<Timer>& timer, float dt) {
    // The target stays alive through its own callback even if the callback removes it.
    RefPtr<Ref> hold(timer->target);
    ++timer->fired;
    if (timer->repeat != kRepeatForever && timer->fired > timer->repeat) {
        timer->dead = true;
        needsSweep_ = true;
    }
    timer->callback(dt);
}

void Scheduler::update(float dt) {
    updating_ = true;
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        std::shared_ptr<Update> u = updates_[i];
        if (u->dead || isTargetPaused(u->target)) continue;
        RefPtr<Ref> hold(u->target);
        u->callback(dt);
    }

    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        std::shared_ptr<Timer> t = timers_[i];
        if (t->dead || isTargetPaused(t->target)) continue;
        t->elapsed += dt;
        if (t->delaying) {
            if (t->elapsed + kTimeSlack < t->delay) continue;
            t->delaying = false;
            t->elapsed -= t->delay;
            fire(t, static_cast<float>(t->delay));
            if (t->interval <= 0) {
                t->elapsed = 0;
                continue;
            }
        }
        if (t->interval <= 0) {
            // Once a frame: there is no sensible catch-up for a zero interval.
            fire(t, dt);
            t->elapsed = 0;
            continue;
        }
        while (!t->dead && !isTargetPaused(t->target) && t->elapsed + kTimeSlack >= t->interval) {
            t->elapsed -= t->interval;
            fire(t, static_cast<float>(t->interval));
        }
    }
    updating_ = false;

    if (!pendingUpdates_.empty()) {
        for (auto& u : pendingUpdates_) {
            if (u->dead) continue;
            auto at = std::upper_bound(
                updates_.begin(), updates_.end(), u->priority,
                [](int p, const std::shared_ptr<Update>& e) { return p < e->priority; });
            updates_.insert(at, u);
        }
        pendingUpdates_.clear();
    }
    sweep();
}

double Scheduler::secondsToNextTimer() const {
    double next = -1;
    for (const auto& t : timers_) {
        if (t->dead || isTargetPaused(t->target)) continue;
        if (!t->delaying && t->interval <= 0) continue;
        const double due = std::max(0.0, (t->delaying ? t->delay : t->interval) - t->elapsed);
        if (next < 0 || due < next) next = due;
    }
    return next;
}

}  // namespace engine
