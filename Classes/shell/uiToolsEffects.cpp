// The dialog open and close effects, timeline playback and re-parenting of uiTools.
#include "shell/uiToolsEffects.h"

#include "engine/action/Actions.h"
#include "engine/core/Node.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Widget.h"

void uiTools::uiOpenEffect(engine::Node* node, const std::function<void(engine::Node*)>& callback,
                           float duration) {
    node->setScale(0.3f);
    auto* grow = engine::EaseBounceOut::create(engine::ScaleTo::create(duration, 1.0f));
    if (!callback) {
        node->runAction(grow);
        return;
    }
    node->runAction(engine::Sequence::create(grow, engine::CallFuncN::create(callback)));
}

namespace {

void stopTakingTouches(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* widget = dynamic_cast<engine::Widget*>(child)) widget->setTouchEnabled(false);
        stopTakingTouches(child);
    }
}

}  // namespace

void uiTools::uiExitEffect(engine::Node* node, const std::function<void(engine::Node*)>& callback) {
    // A closing dialog's buttons no longer act: a switch turned while it shrinks would miss the
    // save it made as it closed, and a button could open a dialog on one about to go.
    stopTakingTouches(node);
    auto* shrink = engine::EaseSineIn::create(engine::ScaleTo::create(0.3f, 0.0f));
    node->runAction(engine::Sequence::create(shrink, engine::CallFuncN::create(callback)));
}

engine::ActionTimeline* uiTools::playTimeLineAni(engine::Node* node, const std::string& file,
                                                 bool loop) {
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    if (!timeline) return nullptr;
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(0, loop);
    return timeline;
}

engine::ActionTimeline* uiTools::playTimeLineAni(engine::Node* node, const std::string& file,
                                                 int n) {
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    if (!timeline) return nullptr;
    node->runAction(timeline);
    // The file holds one still state every five frames.
    timeline->gotoFrameAndPause(5 * n);
    return timeline;
}

void uiTools::moveNodeToNodeChild(engine::Node* node, engine::Node* newParent, int zOrder) {
    // Held across the move: leaving the old parent without cleanup keeps actions running.
    node->retain();
    node->removeFromParentAndCleanup(false);
    newParent->addChild(node, zOrder);
    node->release();
    const engine::Size size = newParent->getContentSize();
    node->setPosition(size.width / 2, size.height / 2);
}
