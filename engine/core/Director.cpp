// The frame loop, scene switching, pause and resume, the design size's orientation and the
// exact-fit design mapping.
#include "engine/core/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/event/EventDispatcher.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes freed during static destruction still reach their managers.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

void Director::runWithScene(Scene* scene) {
    if (running_) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    if (running_) running_->onEnter();
    setNeedsRedraw();
}

void Director::replaceScene(Scene* scene) {
    if (!running_) {
        runWithScene(scene);
        return;
    }
    next_ = scene;
}

void Director::switchScene() {
    if (!next_) return;
    RefPtr<Scene> old = running_;
    running_ = std::move(next_);
    next_ = RefPtr<Scene>();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    if (running_) running_->onEnter();
    setNeedsRedraw();
}

void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}
void Director::stopAnimation() {
    animating_ = false;
}
void Director::startAnimation() {
    animating_ = true;
}

void Director::setFrameSize(float width, float height) {
    frameSize_ = {width, height};
    orientDesign();
    setNeedsRedraw();
}

void Director::setDesignResolutionSize(float width, float height) {
    designAsked_ = {width, height};
    orientDesign();
    setNeedsRedraw();
}

void Director::setDesignFollowsFrame(bool follows) {
    followsFrame_ = follows;
    orientDesign();
}

void Director::orientDesign() {
    Size wanted = designAsked_;
    if (followsFrame_) {
        const float longSide = std::max(wanted.width, wanted.height);
        const float shortSide = std::min(wanted.width, wanted.height);
        wanted = frameSize_.width > frameSize_.height ? Size{longSide, shortSide}
                                                      : Size{shortSide, longSide};
    }
    if (wanted == designSize_) return;
    const Size old = designSize_;
    // Its points were in the old design's space; the rest of it would land elsewhere.
    eventDispatcher_->cancelTouch();
    designSize_ = wanted;
    setNeedsRedraw();
    // Held, so that a scene replaced from inside the call is freed only afterwards.
    const RefPtr<Scene> running = running_;
    const RefPtr<Scene> next = next_;
    if (running) running->onDesignSizeChanged(old, wanted);
    if (next) next->onDesignSizeChanged(old, wanted);
}

Vec2 Director::convertToDesign(Vec2 windowPoint) const {
    const float sx = frameSize_.width > 0 ? designSize_.width / frameSize_.width : 1;
    const float sy = frameSize_.height > 0 ? designSize_.height / frameSize_.height : 1;
    return {windowPoint.x * sx, (frameSize_.height - windowPoint.y) * sy};
}

Vec2 Director::convertToWindow(Vec2 designPoint) const {
    const float sx = designSize_.width > 0 ? frameSize_.width / designSize_.width : 1;
    const float sy = designSize_.height > 0 ? frameSize_.height / designSize_.height : 1;
    return {designPoint.x * sx, frameSize_.height - designPoint.y * sy};
}

void Director::mainLoop(float dt) {
    switchScene();
    Clock::advance(dt);
    if (animating_ && !paused_) {
        // Actions first, so an update sees where this frame's moves put the nodes.
        actionManager_->update(dt);
        scheduler_->update(dt);
    }
    PoolManager::getInstance().drain();
}

double Director::secondsToNextChange() const {
    const double actions = actionManager_->secondsToNextChange();
    const double timer = scheduler_->secondsToNextTimer();
    const double soonest = timer < 0 ? actions : std::min(actions, timer);
    return std::isinf(soonest) ? -1 : soonest;
}

bool Director::needsNextSlot(bool drewUnpaced) const {
    return drewUnpaced || actionManager_->secondsToNextChange() == 0;
}

void Director::render(Renderer& renderer) {
    if (running_) running_->visit(renderer, Transform::identity(), 255);
}

void Director::afterFrame(std::function<void()> work) {
    if (!hostRunsWorkAfterFrame_) {
        work();
        return;
    }
    afterFrame_.push_back(std::move(work));
}

void Director::runWorkAfterFrame() {
    while (!afterFrame_.empty()) {
        std::vector<std::function<void()>> work = std::move(afterFrame_);
        afterFrame_.clear();
        for (const auto& w : work) w();
    }
}

void Director::reset() {
    runWorkAfterFrame();
    hostRunsWorkAfterFrame_ = false;
    RefPtr<Scene> old = running_;
    running_ = RefPtr<Scene>();
    next_ = RefPtr<Scene>();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    old = RefPtr<Scene>();
    PoolManager::getInstance().drain();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    PoolManager::getInstance().drain();
    paused_ = false;
    animating_ = true;
    animationInterval_ = 1.0 / 60;
    frameSize_ = designAsked_ = designSize_ = kDefaultSize;
    followsFrame_ = false;
    needsRedraw_ = unpacedChange_ = true;
}

}  // namespace engine
