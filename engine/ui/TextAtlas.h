// An atlas label: each character drawn from a cell of a character-map image whose cells are
// laid out row by row in character order from the first character.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// Pixel rect of `c`'s cell in a map of `mapSize`, or nothing when the map does not hold it.
std::optional<Rect> atlasCell(char c, char startChar, Size mapSize, int itemWidth, int itemHeight);

class TextAtlas : public Widget {
  public:
    ENGINE_CREATE_FUNC(TextAtlas)
    static TextAtlas* create(const std::string& text, const std::string& charMap, int itemWidth,
                             int itemHeight, char startChar);
    bool init() override;

    void setProperty(const std::string& text, const std::string& charMap, int itemWidth,
                     int itemHeight, char startChar);
    // One cell per byte; characters the map lacks leave their cell empty.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

  protected:
    TextAtlas() = default;

  private:
    void fitText();

    std::string text_;
    std::string charMap_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    char startChar_ = '0';
};

}  // namespace engine
