// Show, hide, remove self, call back.
#include "engine/action/InstantActions.h"

#include "engine/core/Node.h"

namespace engine {

namespace {
constexpr auto ready = [](ActionInstant&) { return true; };
}  // namespace

Show* Show::create() {
    return createNew<Show>(ready);
}
ActionInstant* Show::reverse() const {
    return Hide::create();
}
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return createNew<Hide>(ready);
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create() {
    return createNew<RemoveSelf>(ready);
}
void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(true);
}

CallFunc* CallFunc::create(std::function<void()> callback) {
    return createNew<CallFunc>([&](CallFunc& a) {
        a.callback_ = std::move(callback);
        return true;
    });
}

void CallFunc::update(float) {
    if (target_ && callback_) callback_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return createNew<CallFuncN>([&](CallFuncN& a) {
        a.callback_ = std::move(callback);
        return true;
    });
}

void CallFuncN::update(float) {
    if (target_ && callback_) callback_(target_);
}

}  // namespace engine
