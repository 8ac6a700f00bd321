// Sequence, Spawn, Repeat, RepeatForever, TargetedAction.
#include "engine/action/CompositeActions.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

namespace {
constexpr double kTimeSlack = 1e-6;

std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(kept),
                 [](auto* a) { return a != nullptr; });
    return kept;
}

// Reverses each action, last first; null if one of them cannot be reversed.
template <class List>
std::vector<RefPtr<FiniteTimeAction>> reversedAll(const List& actions, bool backwards) {
    std::vector<RefPtr<FiniteTimeAction>> out;
    for (const auto& a : actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return {};
        out.emplace_back(r);
    }
    if (backwards) std::reverse(out.begin(), out.end());
    return out;
}

std::vector<FiniteTimeAction*> raw(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (const auto& a : actions) out.push_back(a.get());
    return out;
}

std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (const auto& a : actions) out.push_back(a->clone());
    return out;
}
}  // namespace

// --- Sequence ---

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createNew<Sequence>([&](Sequence& s) {
        double total = 0;
        for (FiniteTimeAction* a : withoutNulls(actions)) {
            s.actions_.emplace_back(a);
            total += a->getDuration();
            s.ends_.push_back(total);
        }
        return s.initWithDuration(static_cast<float>(total));
    });
}

Sequence* Sequence::clone() const {
    return createWithVector(clones(actions_));
}

Sequence* Sequence::reverse() const {
    auto reversed = reversedAll(actions_, true);
    if (reversed.size() != actions_.size()) return nullptr;
    return createWithVector(raw(reversed));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float progress) {
    const double time = static_cast<double>(progress) * getDuration();
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_].get();
        if (!currentStarted_) {
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double begin = current_ ? ends_[current_ - 1] : 0;
        if (progress < 1 && time + kTimeSlack < ends_[current_]) {
            a->update(static_cast<float>((time - begin) / a->getDuration()));
            return;
        }
        a->update(1);
        // A call-back may have stopped this sequence (the node removed itself, say).
        if (!target_) return;
        a->stop();
        currentStarted_ = false;
        ++current_;
    }
}

// --- Spawn ---

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createNew<Spawn>([&](Spawn& s) {
        float longest = 0;
        for (FiniteTimeAction* a : withoutNulls(actions)) {
            s.actions_.emplace_back(a);
            longest = std::max(longest, a->getDuration());
        }
        return s.initWithDuration(longest);
    });
}

Spawn* Spawn::clone() const {
    return createWithVector(clones(actions_));
}

Spawn* Spawn::reverse() const {
    auto reversed = reversedAll(actions_, false);
    if (reversed.size() != actions_.size()) return nullptr;
    return createWithVector(raw(reversed));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    const double time = static_cast<double>(progress) * getDuration();
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i].get();
        const double d = a->getDuration();
        const bool ends = progress >= 1 || time + kTimeSlack >= d;
        a->update(ends ? 1.0f : static_cast<float>(time / d));
        if (!target_) return;
        if (ends) {
            finished_[i] = true;
            a->stop();
        }
    }
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    return createNew<Repeat>([&](Repeat& r) {
        r.inner_ = action;
        r.times_ = times;
        return r.initWithDuration(action->getDuration() * static_cast<float>(times));
    });
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (completed_ < times_) inner_->stop();
    completed_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float progress) {
    const double d = inner_->getDuration();
    const double time = static_cast<double>(progress) * getDuration();
    while (target_ && completed_ < times_) {
        if (progress < 1 && time + kTimeSlack < (completed_ + 1) * d) {
            inner_->update(static_cast<float>((time - completed_ * d) / d));
            return;
        }
        inner_->update(1);
        if (!target_) return;
        inner_->stop();
        if (++completed_ < times_) inner_->startWithTarget(target_);
    }
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    return createNew<RepeatForever>([&](RepeatForever& r) {
        r.inner_ = action;
        return true;
    });
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!target_ || !inner_->isDone()) return;
    // Carry the time past the end into the next round, so the rhythm does not drift.
    const double over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    if (over > 0 && inner_->getDuration() > 0) inner_->step(static_cast<float>(over));
}

// --- TargetedAction ---

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    if (!target || !action) return nullptr;
    return createNew<TargetedAction>([&](TargetedAction& t) {
        t.forcedTarget_ = target;
        t.inner_ = action;
        return t.initWithDuration(action->getDuration());
    });
}

TargetedAction::~TargetedAction() = default;

TargetedAction* TargetedAction::clone() const {
    return create(forcedTarget_.get(), inner_->clone());
}

void TargetedAction::startWithTarget(Node* runner) {
    ActionInterval::startWithTarget(runner);
    inner_->startWithTarget(forcedTarget_.get());
}

void TargetedAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float progress) {
    inner_->update(progress);
}

}  // namespace engine
