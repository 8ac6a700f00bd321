// Listener registry and the order events travel in: fixed priorities below zero, scene-graph
// listeners from the topmost node down, fixed priorities above zero.
#include "engine/event/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Numbers nodes in drawing order; with `visibleOnly`, hidden subtrees get none.
void numberInDrawingOrder(const Node* node, bool visibleOnly,
                          std::unordered_map<const Node*, int>& order) {
    if (visibleOnly && !node->isVisible()) return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(children[i], visibleOnly, order);
    order.emplace(node, static_cast<int>(order.size()));
    for (; i < children.size(); ++i) numberInDrawingOrder(children[i], visibleOnly, order);
}
}  // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    if (listener->registered_) {
        log("event listener added twice; add a new one instead");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) return;
    if (listener->registered_ || priority == 0) {
        log("event listener refused: added twice or with fixed priority 0");
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    listener->registered_ = false;
    listener->node_ = nullptr;
    // Dispatch walks copies, so erasing here is safe from inside a callback.
    std::erase_if(claimers_, [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    std::vector<EventListener*> doomed;
    for (const auto& l : listeners_)
        if (l->node_ == node) doomed.push_back(l.get());
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    for (const auto& l : listeners_) {
        l->registered_ = false;
        l->node_ = nullptr;
    }
    std::vector<RefPtr<EventListener>> doomed;
    doomed.swap(listeners_);
    claimers_.clear();
    touch_ = RefPtr<Touch>();
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(
    EventListener::Type type) const {
    std::unordered_map<const Node*, int> drawOrder;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        numberInDrawingOrder(scene, type == EventListener::Type::TouchOneByOne, drawOrder);

    struct Entry {
        RefPtr<EventListener> listener;
        int band;  // 0 fixed below zero, 1 scene graph, 2 fixed above zero
        int key;
    };
    std::vector<Entry> entries;
    for (const auto& l : listeners_) {
        if (l->getType() != type || !l->isEnabled()) continue;
        if (l->node_) {
            auto it = drawOrder.find(l->node_);
            if (it == drawOrder.end() || !l->node_->isRunning()) continue;
            entries.push_back({l, 1, -it->second});
        } else {
            entries.push_back({l, l->fixedPriority_ < 0 ? 0 : 2, l->fixedPriority_});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.band != b.band ? a.band < b.band : a.key < b.key;
    });
    std::vector<RefPtr<EventListener>> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(std::move(e.listener));
    return out;
}

void EventDispatcher::dispatchTouchBegan(Vec2 designPoint) {
    // One touch at a time: a touch that never ended is cancelled for whoever holds it.
    if (touch_) finishTouch(touch_->getLocation(), Phase::Cancelled);
    RefPtr<Touch> touch(Touch::create(0, designPoint));
    touch_ = touch;
    claimers_.clear();
    Event event(Event::Type::Touch);
    for (const auto& l : orderedListeners(EventListener::Type::TouchOneByOne)) {
        if (!l->isRegistered() || !l->isEnabled()) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l.get());
        if (!listener->onTouchBegan) continue;
        RefPtr<Node> hold(listener->node_);
        event.setCurrentTarget(listener->node_);
        auto began = listener->onTouchBegan;  // the listener may drop its callbacks while in one
        const bool claimed = began(touch.get(), &event);
        if (claimed && listener->isRegistered() && touch_.get() == touch.get()) {
            claimers_.push_back(l);
            if (listener->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTouchMoved(Vec2 designPoint) {
    finishTouch(designPoint, Phase::Moved);
}
void EventDispatcher::dispatchTouchEnded(Vec2 designPoint) {
    finishTouch(designPoint, Phase::Ended);
}
void EventDispatcher::dispatchTouchCancelled(Vec2 designPoint) {
    finishTouch(designPoint, Phase::Cancelled);
}

void EventDispatcher::cancelTouch() {
    if (touch_) finishTouch(touch_->getLocation(), Phase::Cancelled);
}

void EventDispatcher::finishTouch(Vec2 designPoint, Phase phase) {
    if (!touch_) return;
    RefPtr<Touch> touch = touch_;
    touch->moveTo(designPoint);
    std::vector<RefPtr<EventListener>> claimers = claimers_;
    if (phase != Phase::Moved) {
        touch_ = RefPtr<Touch>();
        claimers_.clear();
    }
    Event event(Event::Type::Touch);
    for (const auto& l : claimers) {
        if (!l->isRegistered() || !l->isEnabled()) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l.get());
        const auto& callback = phase == Phase::Moved   ? listener->onTouchMoved
                               : phase == Phase::Ended ? listener->onTouchEnded
                                                       : listener->onTouchCancelled;
        if (!callback) continue;
        RefPtr<Node> hold(listener->node_);
        event.setCurrentTarget(listener->node_);
        auto call = callback;  // the listener may drop its own callbacks while in one
        call(touch.get(), &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchKeyPressed(int keyCode) {
    dispatchKey(keyCode, true);
}
void EventDispatcher::dispatchKeyReleased(int keyCode) {
    dispatchKey(keyCode, false);
}

void EventDispatcher::dispatchKey(int keyCode, bool pressed) {
    Event event(Event::Type::Keyboard);
    for (const auto& l : orderedListeners(EventListener::Type::Keyboard)) {
        if (!l->isRegistered() || !l->isEnabled()) continue;
        auto* listener = static_cast<EventListenerKeyboard*>(l.get());
        auto call = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (!call) continue;
        RefPtr<Node> hold(listener->node_);
        event.setCurrentTarget(listener->node_);
        call(keyCode, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTextInput(const std::string& text) {
    if (!textReceiver_) return;
    auto receiver = textReceiver_;
    receiver(text);
}

}  // namespace engine
