// What a drawing backend implements. Nodes call it while the Director visits the scene; every
// call carries the node's world transform (design space, origin bottom-left) and its displayed
// opacity, so a backend needs no scene knowledge.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/core/Types.h"

namespace engine {

struct TextureDraw {
    std::string_view name;  // resource name, as FileUtils looks it up
    Rect source;            // image pixels to draw; an empty rect means the whole image
    Size size;              // in node space, starting at the node's origin
    Color3B color;          // multiplied into the image
    uint8_t opacity = 255;
    bool flipX = false;
};

struct TextDraw {
    std::string_view text;  // UTF-8
    std::string_view font;  // resource name of the font, or "" for the default one
    float fontSize = 0;
    Size area;       // box in node space the text is laid out in
    int hAlign = 0;  // -1 left, 0 centre, 1 right
    int vAlign = 0;  // -1 bottom, 0 centre, 1 top
    Color3B color;
    uint8_t opacity = 255;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual void beginFrame(Color4B clearColor) { (void)clearColor; }
    virtual void endFrame() {}

    virtual void drawTexture(const TextureDraw& texture, const Transform& world) = 0;
    // `color.a` already includes the node's displayed opacity.
    virtual void fillRect(Size size, Color4B color, const Transform& world) = 0;
    virtual void drawText(const TextDraw& text, const Transform& world) = 0;
    // Drawing until the matching popClip is limited to `worldRect` (nested clips intersect).
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
