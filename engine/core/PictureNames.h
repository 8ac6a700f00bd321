// A drawing that only notes the pictures a frame would draw, in drawing order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Renderer.h"

namespace engine {

class PictureNames : public Renderer {
  public:
    void drawTexture(const TextureDraw& texture, const Transform&) override {
        names.emplace_back(texture.name);
    }
    void fillRect(Size, Color4B, const Transform&) override {}
    void drawText(const TextDraw&, const Transform&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}

    std::vector<std::string> names;
};

}  // namespace engine
