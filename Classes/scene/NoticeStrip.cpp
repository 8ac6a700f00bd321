// The strip's place and look, the same for every notice.
#include "scene/NoticeStrip.h"

engine::Layout* NoticeStrip::create(const char* name) {
    engine::Layout* strip = engine::Layout::create();
    strip->setName(name);
    strip->setContentSize({WIDTH, HEIGHT});
    strip->setAnchorPoint({0.5f, 0.5f});
    strip->setPosition({360, 1226});
    strip->setBackgroundColor(engine::Color4B{0, 0, 0, 200});
    return strip;
}
