// Easing curves over an inner interval action.
#include "engine/action/EaseActions.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
constexpr float kBackOvershoot = 1.70158f;

float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The reverse of an easing: the other curve over the reversed inner action.
template <class Ease, class... Args>
ActionInterval* easeOfReversed(const ActionInterval* inner, Args... args) {
    ActionInterval* r = inner->reverse();
    return r ? Ease::create(r, args...) : nullptr;
}
}  // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress) {
    // The curves overshoot in between, but both ends are pinned.
    inner_->update(progress <= 0 ? 0.0f : progress >= 1 ? 1.0f : ease(progress));
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createNew<EaseIn>([&](EaseIn& e) {
        e.rate_ = rate;
        return e.initWithAction(action);
    });
}
EaseIn* EaseIn::clone() const {
    return create(inner_->clone(), rate_);
}
ActionInterval* EaseIn::reverse() const {
    return easeOfReversed<EaseIn>(inner_.get(), 1 / rate_);
}
float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createNew<EaseOut>([&](EaseOut& e) {
        e.rate_ = rate;
        return e.initWithAction(action);
    });
}
EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}
ActionInterval* EaseOut::reverse() const {
    return easeOfReversed<EaseOut>(inner_.get(), 1 / rate_);
}
float EaseOut::ease(float t) const {
    return std::pow(t, 1 / rate_);
}

// Defines an easing without parameters: its factory, clone, reverse kind and curve.
#define ENGINE_DEFINE_EASE(Name, Reverse, curve)                                   \
    Name* Name::create(ActionInterval* action) {                                   \
        return createNew<Name>([&](Name& e) { return e.initWithAction(action); }); \
    }                                                                              \
    Name* Name::clone() const {                                                    \
        return create(inner_->clone());                                            \
    }                                                                              \
    ActionInterval* Name::reverse() const {                                        \
        return easeOfReversed<Reverse>(inner_.get());                              \
    }                                                                              \
    float Name::ease(float t) const {                                              \
        return curve;                                                              \
    }

ENGINE_DEFINE_EASE(EaseSineIn, EaseSineOut, 1 - std::cos(t * kHalfPi))
ENGINE_DEFINE_EASE(EaseSineOut, EaseSineIn, std::sin(t* kHalfPi))
ENGINE_DEFINE_EASE(EaseBounceIn, EaseBounceOut, 1 - bounceOut(1 - t))
ENGINE_DEFINE_EASE(EaseBounceOut, EaseBounceIn, bounceOut(t))
ENGINE_DEFINE_EASE(EaseBackIn, EaseBackOut, t* t*((kBackOvershoot + 1) * t - kBackOvershoot))
ENGINE_DEFINE_EASE(EaseBackOut, EaseBackIn,
                   (t - 1) * (t - 1) * ((kBackOvershoot + 1) * (t - 1) + kBackOvershoot) + 1)

#undef ENGINE_DEFINE_EASE

}  // namespace engine
