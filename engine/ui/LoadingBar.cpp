// Loading bars: the covered share of the image, drawn at its place in the bar.
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ImageInfo.h"
#include "engine/core/Renderer.h"

namespace engine {

LoadingBar* LoadingBar::create(const std::string& image, float percent) {
    return createAutoreleased(new (std::nothrow) LoadingBar(), [&](LoadingBar& bar) {
        if (!bar.init()) return false;
        bar.loadTexture(image);
        bar.setPercent(percent);
        return true;
    });
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void LoadingBar::loadTexture(const std::string& image) {
    image_ = image;
    fitImage(image);
    markDirty();
}

void LoadingBar::setPercent(float percent) {
    // NaN would pass a clamp unchanged and reach the drawing maths.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
    markDirty();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    markDirty();
}

void LoadingBar::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    Widget::draw(renderer, world, opacity);
    const auto imageSize = image_.empty() ? std::nullopt : ImageInfo::getInstance().sizeOf(image_);
    if (!imageSize || percent_ <= 0) return;
    const float share = percent_ / 100;
    const Size size = getContentSize();
    const float sourceWidth = imageSize->width * share;
    const float sourceX = direction_ == Direction::LEFT ? 0 : imageSize->width - sourceWidth;
    const float shownWidth = size.width * share;
    const float shownX = direction_ == Direction::LEFT ? 0 : size.width - shownWidth;
    TextureDraw texture;
    texture.name = image_;
    texture.source = Rect(sourceX, 0, sourceWidth, imageSize->height);
    texture.size = Size(shownWidth, size.height);
    texture.color = shownColor();
    texture.opacity = opacity;
    renderer.drawTexture(texture, world * Transform::translation(shownX, 0));
}

}  // namespace engine
