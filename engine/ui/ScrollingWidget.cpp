// Following a touch until it becomes a drag, in the widget's own space.
#include "engine/ui/ScrollingWidget.h"

#include <cmath>

namespace engine {

bool ScrollingWidget::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    return true;
}

bool ScrollingWidget::onDescendantTouch(TouchPhase phase, Vec2 worldPoint) {
    return follow(phase, worldPoint);
}

void ScrollingWidget::onTouch(TouchPhase phase, Vec2 worldPoint) {
    follow(phase, worldPoint);
}

bool ScrollingWidget::follow(TouchPhase phase, Vec2 worldPoint) {
    const Vec2 p = convertToNodeSpace(worldPoint);
    switch (phase) {
        case TouchPhase::Began:
            tracking_ = true;
            dragging_ = false;
            start_ = last_ = p;
            dragStarted();
            return false;
        case TouchPhase::Moved: {
            if (!tracking_) return false;
            const Vec2 moved = p - start_;
            if (dragging_) {
                dragBy(p - last_);
            } else if (std::hypot(moved.x, moved.y) > kDragThreshold) {
                // The content catches up with the finger, travel below the threshold included.
                dragging_ = true;
                dragBy(moved);
            }
            last_ = p;
            return dragging_;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            const bool dragged = tracking_ && dragging_;
            tracking_ = dragging_ = false;
            if (dragged) dragEnded(p - start_);
            return false;
        }
    }
    return false;
}

}  // namespace engine
