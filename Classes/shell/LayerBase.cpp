// The base layer's touch listener, which claims and swallows every touch that reaches it, and
// the upright layouts fitted to the screen.
#include "shell/LayerBase.h"

#include <algorithm>

#include "engine/core/Director.h"

bool LayerBase::init() {
    if (!engine::Layer::init()) return false;
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) {
        onTouchMoved(t, e);
    };
    touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
        onTouchEnded(t, e);
    };
    touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onTouchCancelled(t, e);
    };
    touchListener->setSwallowTouches(true);
    getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener, this);
    return true;
}

bool LayerBase::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
void LayerBase::onTouchMoved(engine::Touch*, engine::Event*) {}
void LayerBase::onTouchEnded(engine::Touch*, engine::Event*) {}
void LayerBase::onTouchCancelled(engine::Touch*, engine::Event*) {}
void LayerBase::menuCloseCallback(engine::Ref*, engine::Widget::TouchEventType) {}
void LayerBase::menuItemsCallback(engine::Ref*, engine::Widget::TouchEventType) {}

void LayerBase::addPage(engine::Node* page, const char* backdrop) {
    addChild(page);
    pages.push_back({page, backdrop});
    fitPage(pages.back());
}

void LayerBase::onDesignSizeChanged(engine::Size from, engine::Size to) {
    engine::Layer::onDesignSizeChanged(from, to);
    for (const Page& page : pages) fitPage(page);
}

void LayerBase::fitPage(const Page& page) {
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const engine::Size drawn = page.node->getContentSize();
    if (drawn.width <= 0 || drawn.height <= 0) return;
    const float fit = std::min(screen.width / drawn.width, screen.height / drawn.height);
    page.node->setScale(fit);
    page.node->setPosition((screen.width - drawn.width * fit) / 2,
                           (screen.height - drawn.height * fit) / 2);
    if (!page.backdrop) return;
    if (engine::Node* backdrop = page.node->getChildByName(page.backdrop)) {
        const float cover = std::max(screen.width / drawn.width, screen.height / drawn.height);
        backdrop->setScale(cover / fit);
    }
}
