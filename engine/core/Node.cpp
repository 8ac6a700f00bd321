// Node tree, geometry, running state and the node's share of scheduler, actions and listeners.
#include "engine/core/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/event/EventDispatcher.h"

namespace engine {

namespace {
uint64_t nextArrival = 0;
}

Node::~Node() {
    // A node freed without cleanup must not leave anything pointing at it.
    Director* director = Director::getInstance();
    director->getActionManager().removeAllActionsFromTarget(this);
    director->getScheduler().unscheduleAllForTarget(this);
    director->getEventDispatcher().removeEventListenersForTarget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    if (userObject_) userObject_->release();
}

bool Node::isDisplayed() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return running_;
}

void Node::markDirty() const {
    if (isDisplayed()) Director::setNeedsRedraw();
}

void Node::markParentDirty() const {
    // A node without a parent is drawn only as the running scene itself.
    if (parent_ ? parent_->isDisplayed() : running_) Director::setNeedsRedraw();
}

Scheduler& Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}
ActionManager& Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}
EventDispatcher& Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

template <class Fn>
void Node::forEachChildSafely(Fn&& fn) {
    // A callback may add or remove children; walk a held copy.
    std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot) fn(child);
    for (Node* child : snapshot) child->release();
}

// --- children ---

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    assert(child && "addChild of null");
    assert(!child->parent_ && "child already has a parent");
    assert(child != this && "a node cannot be its own child");
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->parent_ = this;
    insertChild(child, localZOrder);
    if (child->visible_) markDirty();
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++nextArrival;
    // Arrival numbers only grow, so the new child goes after every child of its z-order.
    auto at = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(at, child);
}

void Node::sortChildren() {
    std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        return l->localZOrder_ != r->localZOrder_ ? l->localZOrder_ < r->localZOrder_
                                                  : l->orderOfArrival_ < r->orderOfArrival_;
    });
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    if (parent_) {
        // A node that changes its z-order arrives anew among its siblings of that order.
        orderOfArrival_ = ++nextArrival;
        parent_->sortChildren();
    }
    markDirty();
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    if (child->visible_) markDirty();
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // onExit of one child may remove a sibling, so take them one at a time from the end.
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// --- geometry ---

void Node::setPosition(Vec2 position) {
    if (position == position_) return;
    position_ = position;
    markDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (anchor == anchorPoint_) return;
    anchorPoint_ = anchor;
    markDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    markDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == scaleX_ && scaleY == scaleY_) return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markDirty();
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    markDirty();
}

void Node::setViewScaleX(float factor) {
    if (factor == viewScaleX_) return;
    viewScaleX_ = factor;
    markDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == ignoreAnchorForPosition_) return;
    ignoreAnchorForPosition_ = ignore;
    markDirty();
}

Transform Node::getNodeToParentTransform() const {
    const Vec2 anchor{anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    const Vec2 at = ignoreAnchorForPosition_ ? position_ + anchor : position_;
    const double radians = rotation_ * std::numbers::pi / 180;
    const float cosR = rotation_ == 0 ? 1.0f : static_cast<float>(std::cos(radians));
    const float sinR = rotation_ == 0 ? 0.0f : static_cast<float>(std::sin(radians));
    const float sx = scaleX_ * viewScaleX_, sy = scaleY_;
    // Scale, then turn clockwise (y points up), about the anchor, then move to the position.
    Transform t{cosR * sx, -sinR * sx, sinR * sy, cosR * sy, 0, 0};
    t.tx = at.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = at.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

Transform Node::getNodeToWorldTransform() const {
    Transform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}
Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) -
           Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + Vec2(anchorPoint_.x * contentSize_.width,
                                                anchorPoint_.y * contentSize_.height));
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- look ---

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    markParentDirty();
}

void Node::setOpacity(uint8_t opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    markDirty();
}

uint8_t Node::getDisplayedOpacity() const {
    unsigned shown = opacity_;
    for (const Node* p = parent_; p; p = p->parent_) shown = shown * p->opacity_ / 255;
    return static_cast<uint8_t>(shown);
}

void Node::setColor(const Color3B& color) {
    if (color == color_) return;
    color_ = color;
    markDirty();
}

void Node::setUserObject(Ref* object) {
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

// --- actions ---

Action* Node::runAction(Action* action) {
    assert(action && "runAction of null");
    if (action) getActionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    getActionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    getActionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    getActionManager().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return getActionManager().getActionByTag(tag, this);
}
std::size_t Node::getNumberOfRunningActions() const {
    return getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ---

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler().scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    getScheduler().unscheduleUpdate(this);
}

void Node::schedule(SchedulerFunc callback, const std::string& key) {
    schedule(std::move(callback), 0, key);
}

void Node::schedule(SchedulerFunc callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0, key);
}

void Node::schedule(SchedulerFunc callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    getScheduler().schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(SchedulerFunc callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    getScheduler().unschedule(key, this);
}
bool Node::isScheduled(const std::string& key) const {
    return getScheduler().isScheduled(key, this);
}
void Node::unscheduleAllCallbacks() {
    getScheduler().unscheduleAllForTarget(this);
}

void Node::pause() {
    getScheduler().pauseTarget(this);
    getActionManager().pauseTarget(this);
}

void Node::resume() {
    getScheduler().resumeTarget(this);
    getActionManager().resumeTarget(this);
}

// --- running state ---

void Node::onDesignSizeChanged(Size from, Size to) {
    forEachChildSafely([from, to](Node* child) { child->onDesignSizeChanged(from, to); });
}

void Node::onEnter() {
    running_ = true;
    resume();
    forEachChildSafely([](Node* child) {
        if (!child->running_) child->onEnter();
    });
}

void Node::onExit() {
    pause();
    forEachChildSafely([](Node* child) {
        if (child->running_) child->onExit();
    });
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher().removeEventListenersForTarget(this);
    forEachChildSafely([](Node* child) { child->cleanup(); });
}

// --- drawing ---

void Node::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    (void)renderer;
    (void)world;
    (void)opacity;
}

void Node::visit(Renderer& renderer, const Transform& parentWorld, uint8_t parentOpacity) {
    if (!visible_) return;
    const uint8_t shown = static_cast<uint8_t>(unsigned(opacity_) * parentOpacity / 255);
    // Opacity cascades, so nothing below a fully transparent node can show.
    if (shown == 0) return;
    const Transform world = parentWorld * getNodeToParentTransform();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(renderer, world, shown);
    draw(renderer, world, shown);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, shown);
}

}  // namespace engine
