// Page views: swipe decisions, the timed scroll to a page, and page placement.
#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kScrollKey = "PageView.scroll";

}  // namespace

void PageView::addPage(Node* page) {
    if (!page) return;
    addChild(page);
    layoutPages();
}

Node* PageView::getPage(size_t index) const {
    return index < getChildren().size() ? getChildren()[index] : nullptr;
}

size_t PageView::clampIndex(size_t index) const {
    return getPageCount() == 0 ? 0 : std::min(index, getPageCount() - 1);
}

float PageView::maxOffset() const {
    return getPageCount() == 0 ? 0
                               : static_cast<float>(getPageCount() - 1) * getContentSize().width;
}

void PageView::setContentSize(const Size& size) {
    ScrollingWidget::setContentSize(size);
    offset_ = static_cast<float>(current_) * size.width;
    layoutPages();
}

void PageView::changePage(size_t index) {
    if (index == current_) return;
    current_ = index;
    if (!eventCallback_) return;
    RefPtr<PageView> keep(this);
    const EventCallback callback = eventCallback_;
    callback(this, EventType::TURNING);
}

void PageView::scrollToPage(size_t index) {
    index = clampIndex(index);
    scrollFrom_ = offset_;
    scrollTo_ = static_cast<float>(index) * getContentSize().width;
    scrollElapsed_ = 0;
    if (!scrolling_) schedule([this](float dt) { stepScroll(dt); }, kScrollKey);
    scrolling_ = true;
    changePage(index);
}

void PageView::setCurrentPageIndex(size_t index) {
    stopScroll();
    index = clampIndex(index);
    setOffset(static_cast<float>(index) * getContentSize().width);
    changePage(index);
}

void PageView::stepScroll(float dt) {
    scrollElapsed_ += dt;
    const float t = std::min(1.0f, scrollElapsed_ / kScrollSeconds);
    // Quick at first, settling gently on the page.
    setOffset(scrollFrom_ + (scrollTo_ - scrollFrom_) * t * (2 - t));
    if (t >= 1) stopScroll();
}

void PageView::stopScroll() {
    if (!scrolling_) return;
    scrolling_ = false;
    unschedule(kScrollKey);
}

void PageView::onExit() {
    // A scroll cut short by leaving the scene ends on its page.
    if (scrolling_) {
        stopScroll();
        setOffset(scrollTo_);
    }
    ScrollingWidget::onExit();
}

void PageView::setOffset(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    layoutPages();
}

void PageView::dragStarted() {
    stopScroll();
}

void PageView::dragBy(Vec2 delta) {
    setOffset(offset_ - delta.x);
}

void PageView::dragEnded(Vec2 total) {
    const float turn = getContentSize().width / 6;
    size_t index = current_;
    if (total.x < -turn) index = clampIndex(current_ + 1);
    if (total.x > turn && current_ > 0) index = current_ - 1;
    scrollToPage(index);
}

void PageView::layoutPages() {
    const float width = getContentSize().width;
    float left = -offset_;
    for (Node* page : getChildren()) {
        const Rect box = page->getBoundingBox();
        const Vec2 fromBox = page->getPosition() - box.origin;
        page->setPosition(Vec2(left, 0) + fromBox);
        left += width;
    }
    markDirty();
}

}  // namespace engine
