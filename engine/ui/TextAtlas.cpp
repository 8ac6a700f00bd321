// Atlas labels: one texture draw per character, cells taken from the character map.
#include "engine/ui/TextAtlas.h"

#include "engine/core/ImageInfo.h"
#include "engine/core/Renderer.h"

namespace engine {

std::optional<Rect> atlasCell(char c, char startChar, Size mapSize, int itemWidth, int itemHeight) {
    if (itemWidth <= 0 || itemHeight <= 0) return std::nullopt;
    const int columns = static_cast<int>(mapSize.width) / itemWidth;
    const int rows = static_cast<int>(mapSize.height) / itemHeight;
    const int index = static_cast<unsigned char>(c) - static_cast<unsigned char>(startChar);
    if (index < 0 || index >= columns * rows) return std::nullopt;
    return Rect(static_cast<float>(index % columns * itemWidth),
                static_cast<float>(index / columns * itemHeight), static_cast<float>(itemWidth),
                static_cast<float>(itemHeight));
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMap, int itemWidth,
                             int itemHeight, char startChar) {
    return createAutoreleased(new (std::nothrow) TextAtlas(), [&](TextAtlas& t) {
        if (!t.init()) return false;
        t.setProperty(text, charMap, itemWidth, itemHeight, startChar);
        return true;
    });
}

bool TextAtlas::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMap, int itemWidth,
                            int itemHeight, char startChar) {
    charMap_ = charMap;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    text_ = text;
    fitText();
    markDirty();
}

void TextAtlas::setString(const std::string& text) {
    // Labels are set every frame; only a new text is a change to the picture.
    const bool changed = text != text_;
    text_ = text;
    fitText();
    if (changed) markDirty();
}

void TextAtlas::fitText() {
    if (!isSizeSetByHand())
        Node::setContentSize(Size(static_cast<float>(itemWidth_) * static_cast<float>(text_.size()),
                                  static_cast<float>(itemHeight_)));
}

void TextAtlas::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    Widget::draw(renderer, world, opacity);
    const auto mapSize =
        charMap_.empty() ? std::nullopt : ImageInfo::getInstance().sizeOf(charMap_);
    if (!mapSize) return;
    TextureDraw glyph;
    glyph.name = charMap_;
    glyph.size = Size(static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
    glyph.color = shownColor();
    glyph.opacity = opacity;
    for (size_t i = 0; i < text_.size(); ++i) {
        const auto cell = atlasCell(text_[i], startChar_, *mapSize, itemWidth_, itemHeight_);
        if (!cell) continue;
        glyph.source = *cell;
        renderer.drawTexture(
            glyph, world * Transform::translation(static_cast<float>(i) * glyph.size.width, 0));
    }
}

}  // namespace engine
