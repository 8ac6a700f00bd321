// The strip's place and look, the same for every notice.
#include "scene/NoticeStrip.h"

namespace {

constexpr int STRIP_TAG = 7301;

// The layout's mark, in the table's space; the top of the screen without one.
engine::Vec2 spotOn(const engine::Node* table) {
    for (const engine::Node* part : table->getChildren()) {
        if (const engine::Node* mark = part->getChildByName("Node_notice"))
            return mark->getPosition();
    }
    const engine::Size screen = table->getContentSize();
    return {screen.width / 2, screen.height - 54};
}

}  // namespace

engine::Layout* NoticeStrip::create(const char* name, const engine::Node* table) {
    engine::Layout* strip = engine::Layout::create();
    strip->setName(name);
    strip->setTag(STRIP_TAG);
    strip->setContentSize({WIDTH, HEIGHT});
    strip->setAnchorPoint({0.5f, 0.5f});
    strip->setPosition(spotOn(table));
    strip->setBackgroundColor(engine::Color4B{0, 0, 0, 200});
    return strip;
}

void NoticeStrip::placeOn(engine::Node* table) {
    const engine::Vec2 spot = spotOn(table);
    for (engine::Node* child : table->getChildren()) {
        if (child->getTag() == STRIP_TAG) child->setPosition(spot);
    }
}
