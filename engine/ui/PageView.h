// Horizontal pages: its children are the pages, left to right, one view wide each; a swipe of
// more than a sixth of the width turns a page, a shorter one springs back.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollingWidget.h"

namespace engine {

class PageView : public ScrollingWidget {
  public:
    enum class EventType : int { TURNING = 0 };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    ENGINE_CREATE_FUNC(PageView)

    void addPage(Node* page);
    const std::vector<Node*>& getPages() const { return getChildren(); }
    size_t getPageCount() const { return getChildren().size(); }
    Node* getPage(size_t index) const;

    // Moves there over kScrollSeconds; the current page changes at once. Out-of-range
    // indexes go to the nearest page.
    void scrollToPage(size_t index);
    // Jumps there without a scroll.
    void setCurrentPageIndex(size_t index);
    size_t getCurrentPageIndex() const { return current_; }
    bool isScrolling() const { return scrolling_; }

    // Called whenever the current page changes, by swipe or by call.
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void setContentSize(const Size& size) override;
    void onExit() override;

    static constexpr float kScrollSeconds = 0.3f;

  protected:
    PageView() = default;
    void dragBy(Vec2 delta) override;
    void dragEnded(Vec2 total) override;
    void dragStarted() override;

  private:
    size_t clampIndex(size_t index) const;
    float maxOffset() const;
    void setOffset(float offset);
    void layoutPages();
    void changePage(size_t index);
    void stepScroll(float dt);
    void stopScroll();

    size_t current_ = 0;
    float offset_ = 0;  // left edge of the view along the strip of pages
    bool scrolling_ = false;
    float scrollFrom_ = 0;
    float scrollTo_ = 0;
    float scrollElapsed_ = 0;
    EventCallback eventCallback_;
};

}  // namespace engine
