// Sprites: texture by name, size from the image header.
#include "engine/core/Sprite.h"

#include "engine/core/ImageInfo.h"
#include "engine/core/Renderer.h"

namespace engine {

Sprite* Sprite::create(const std::string& textureName) {
    return createAutoreleased(new (std::nothrow) Sprite(),
                              [&](Sprite& s) { return s.initWithFile(textureName); });
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& textureName) {
    if (!init()) return false;
    setTexture(textureName);
    return true;
}

void Sprite::setTexture(const std::string& textureName) {
    const std::optional<Size> size = ImageInfo::getInstance().sizeOf(textureName);
    textureName_ = textureName;
    hasImage_ = size.has_value();
    setContentSize(size.value_or(Size{}));
    // Same size, new picture: still a visible change.
    markDirty();
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped == flippedX_) return;
    flippedX_ = flipped;
    markDirty();
}

void Sprite::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    if (!hasImage_) return;
    TextureDraw texture;
    texture.name = textureName_;
    texture.size = getContentSize();
    texture.color = getColor();
    texture.opacity = opacity;
    texture.flipX = flippedX_;
    renderer.drawTexture(texture, world);
}

}  // namespace engine
