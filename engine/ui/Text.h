// A TTF text label: font, size, colour (the node's colour) and alignment in its box.
#pragma once

#include <string>

#include "engine/ui/TextAlign.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text : public Widget {
  public:
    ENGINE_CREATE_FUNC(Text)
    static Text* create(const std::string& text, const std::string& font, float fontSize);
    bool init() override;

    // The size follows the text until a size is set.
    void setString(const std::string& text);
    // The translation of `message` in the language in use; retranslate() shows it again after
    // the language changes. A later setString() makes the text the caller's own again.
    void setTranslatedString(std::string message);
    void retranslate();
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color3B& color) { setColor(color); }
    void setTextHorizontalAlignment(TextHAlign align);
    void setTextVerticalAlignment(TextVAlign align);
    TextHAlign getTextHorizontalAlignment() const { return hAlign_; }
    TextVAlign getTextVerticalAlignment() const { return vAlign_; }
    // Shrink (the default) matters only for a box sized by hand; a box that follows the text
    // always fits.
    void setOverflow(TextOverflow overflow);
    TextOverflow getOverflow() const { return overflow_; }
    // The size the text is drawn at: the font size, or less where it shrinks to fit.
    float getShownFontSize() const { return shownFontSize_; }
    void setContentSize(const Size& size) override;

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

  protected:
    Text() = default;

  private:
    void fitText();

    std::string text_;
    std::string message_;  // what text_ translates, when it does
    std::string font_;
    float fontSize_ = 24;
    TextHAlign hAlign_ = TextHAlign::Center;
    TextVAlign vAlign_ = TextVAlign::Center;
    TextOverflow overflow_ = TextOverflow::Shrink;
    float shownFontSize_ = 24;
};

// The bitmap-font label of the layouts, drawn from a TTF font like Text.
class TextBMFont : public Text {
  public:
    ENGINE_CREATE_FUNC(TextBMFont)
    void setFntFile(const std::string& font) { setFontName(font); }

  protected:
    TextBMFont() = default;
};

}  // namespace engine
