// Delivers touches and keys to listeners: fixed priorities below zero first, then listeners of
// nodes in reverse drawing order (the topmost node first), then fixed priorities above zero.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/event/Event.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"

namespace engine {

class Node;

class EventDispatcher {
  public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The listener hears events while `node` is in the running scene (touches only while it and
    // its ancestors are visible) and stops when the node is cleaned up or freed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0, the place of the scene-graph listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // Safe from inside any callback, including the listener's own.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();

    // Host entry points: one touch at a time, in design coordinates.
    void dispatchTouchBegan(Vec2 designPoint);
    void dispatchTouchMoved(Vec2 designPoint);
    void dispatchTouchEnded(Vec2 designPoint);
    void dispatchTouchCancelled(Vec2 designPoint);
    // The touch under way, if any, cancelled where it last was.
    void cancelTouch();
    void dispatchKeyPressed(int keyCode);
    void dispatchKeyReleased(int keyCode);

    // Text typed while a text field has the focus goes to its receiver; the focused field sets it.
    using TextReceiver = std::function<void(const std::string& text)>;
    void setTextInputReceiver(TextReceiver receiver) { textReceiver_ = std::move(receiver); }
    bool hasTextInputReceiver() const { return static_cast<bool>(textReceiver_); }
    void dispatchTextInput(const std::string& text);

  private:
    enum class Phase { Moved, Ended, Cancelled };
    std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Type type) const;
    void finishTouch(Vec2 designPoint, Phase phase);
    void dispatchKey(int keyCode, bool pressed);

    std::vector<RefPtr<EventListener>> listeners_;
    RefPtr<Touch> touch_;
    std::vector<RefPtr<EventListener>> claimers_;
    TextReceiver textReceiver_;
};

}  // namespace engine
