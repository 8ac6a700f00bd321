// The drag handling shared by the list and page views: they follow touches on themselves and on
// their descendants, and once a finger has moved far enough the drag is theirs (the pressed
// child sees it cancelled). Their content is always clipped to their size.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class ScrollingWidget : public Widget {
  public:
    bool init() override;
    bool isDragging() const { return dragging_; }

    // How far a finger moves before a press becomes a drag, in design points.
    static constexpr float kDragThreshold = 10;

  protected:
    ScrollingWidget() = default;

    // `delta` is in this widget's own space.
    virtual void dragBy(Vec2 delta) = 0;
    // The finger left after dragging `total` (own space) from where it started.
    virtual void dragEnded(Vec2 total) { (void)total; }
    // A new touch came down: stop any scroll in progress.
    virtual void dragStarted() {}

    bool onDescendantTouch(TouchPhase phase, Vec2 worldPoint) override;
    void onTouch(TouchPhase phase, Vec2 worldPoint) override;

  private:
    bool follow(TouchPhase phase, Vec2 worldPoint);

    bool tracking_ = false;
    bool dragging_ = false;
    Vec2 start_;
    Vec2 last_;
};

}  // namespace engine
