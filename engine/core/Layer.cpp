// Layers and colour layers.
#include "engine/core/Layer.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"

namespace engine {

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::onDesignSizeChanged(Size from, Size to) {
    if (getContentSize() == from) setContentSize(to);
    Node::onDesignSizeChanged(from, to);
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleased(new (std::nothrow) LayerColor(),
                              [&](LayerColor& l) { return l.initWithColor(color, width, height); });
}

bool LayerColor::init() {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor({0, 0, 0, 0}, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    const Color3B& c = getColor();
    renderer.fillRect(getContentSize(), {c.r, c.g, c.b, opacity}, world);
}

}  // namespace engine
