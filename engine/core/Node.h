// The scene-graph node: children in drawing order, geometry, colour and opacity, and the node's
// share of the Director's scheduler, actions and event listeners.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Types.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scheduler;

// Repeat count of a selector that never stops.
inline constexpr unsigned kRepeatForever = UINT_MAX - 1;

class Node : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    ENGINE_CREATE_FUNC(Node)
    ~Node() override;

    virtual bool init() { return true; }

    // --- children: drawing order is local z-order, then order of arrival ---
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // With cleanup, the child's actions, selectors and listeners stop and its subtree's too.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    // Children in drawing order.
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    template <class T>
    T getChildByTag(int tag) const {
        return dynamic_cast<T>(getChildByTag(tag));
    }
    Node* getParent() const { return parent_; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // --- geometry ---
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Fractions of the content size: the point placed at the position and turned and scaled about.
    void setAnchorPoint(Vec2 anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise on screen.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // A horizontal squeeze applied on top of the scale, as a turn about the vertical axis looks
    // (1 = facing, 0 = edge on, negative = the back, mirrored). The orbit-camera action drives it.
    void setViewScaleX(float factor);
    float getViewScaleX() const { return viewScaleX_; }
    // Layers and scenes place their corner, not their anchor, at the position; they still turn
    // and scale about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    // Node space to parent space.
    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Relative to the anchor point instead of the node's corner.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    // The content rect in the parent's space (axis-aligned bounds when turned).
    Rect getBoundingBox() const;

    // --- look ---
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Opacity cascades: what is drawn is the product of this node's and its ancestors'.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- scheduling; a node's selectors and actions only run while it is in the running scene ---
    // Calls update(dt) every frame.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    using SchedulerFunc = std::function<void(float)>;
    // Every frame, under `key`.
    void schedule(SchedulerFunc callback, const std::string& key);
    // Every `interval` seconds; several times in one frame when the interval is shorter.
    void schedule(SchedulerFunc callback, float interval, const std::string& key);
    // First after `delay` seconds, then every `interval`, 1 + `repeat` times (or kRepeatForever).
    void schedule(SchedulerFunc callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(SchedulerFunc callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Holds or lets go this node's selectors, actions and listeners (not its children's).
    void pause();
    void resume();

    // --- running state ---
    // Called when the node joins (or leaves) the running scene; overrides must call the base.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // In the running scene with itself and every ancestor visible: what it draws can be seen.
    bool isDisplayed() const;
    // Stops actions, selectors and listeners of this node and its subtree.
    virtual void cleanup();
    // The design size turned from `from` to `to` (the frame changed orientation); passed down
    // the subtree. Overrides lay themselves out anew and call the base.
    virtual void onDesignSizeChanged(Size from, Size to);

    // --- drawing ---
    // Draws this node alone, in world space; `opacity` is the displayed (cascaded) opacity.
    virtual void draw(Renderer& renderer, const Transform& world, uint8_t opacity);
    // Draws the subtree: children below zero, the node, the others; invisible subtrees are skipped.
    virtual void visit(Renderer& renderer, const Transform& parentWorld, uint8_t parentOpacity);

    Scheduler& getScheduler() const;
    ActionManager& getActionManager() const;
    EventDispatcher& getEventDispatcher() const;

  protected:
    Node() = default;
    // Marks the frame as needing a redraw; every visible change goes through it. A change to a
    // node that is not displayed changes no picture, so it leaves the flag alone.
    void markDirty() const;

  private:
    // The flag for a change that shows when the parent is displayed (the node's own visibility,
    // its arrival or departure).
    void markParentDirty() const;
    void insertChild(Node* child, int localZOrder);
    void detachChild(std::size_t index, bool cleanup);
    void sortChildren();
    template <class Fn>
    void forEachChildSafely(Fn&& fn);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::string name_;
    int tag_ = kInvalidTag;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, viewScaleX_ = 1;
    bool ignoreAnchorForPosition_ = false;

    bool visible_ = true;
    bool running_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;
    Ref* userObject_ = nullptr;
};

}  // namespace engine
