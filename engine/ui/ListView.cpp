// List views: item placement from the scroll offset, scrolling by drag.
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {

void ListView::pushBackCustomItem(Node* item) {
    if (!item) return;
    addChild(item);
    doLayout();
}

void ListView::removeItem(size_t index) {
    if (Node* item = getItem(index)) removeChild(item);
    doLayout();
}

void ListView::removeAllItems() {
    removeAllChildren();
    doLayout();
}

Node* ListView::getItem(size_t index) const {
    return index < getChildren().size() ? getChildren()[index] : nullptr;
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setContentSize(const Size& size) {
    ScrollingWidget::setContentSize(size);
    doLayout();
}

float ListView::itemsHeight() const {
    float total = 0;
    for (const Node* item : getChildren()) total += item->getBoundingBox().size.height;
    if (!getChildren().empty()) total += margin_ * static_cast<float>(getChildren().size() - 1);
    return total;
}

float ListView::getMaxScrollOffset() const {
    return std::max(0.0f, itemsHeight() - getContentSize().height);
}

void ListView::setScrollOffset(float offset) {
    offset_ = offset;
    doLayout();
}

void ListView::dragBy(Vec2 delta) {
    setScrollOffset(offset_ + delta.y);
}

void ListView::doLayout() {
    offset_ = std::clamp(offset_, 0.0f, getMaxScrollOffset());
    const Size view = getContentSize();
    float top = view.height + offset_;
    for (Node* item : getChildren()) {
        // Place by the item's box, whatever its anchor: the box's offset from the position stays.
        const Rect box = item->getBoundingBox();
        const Vec2 fromBox = item->getPosition() - box.origin;
        item->setPosition(Vec2((view.width - box.size.width) / 2, top - box.size.height) + fromBox);
        top -= box.size.height + margin_;
    }
    markDirty();
}

}  // namespace engine
