// The engine's Renderer on the page's canvas (Canvas 2D): pictures placed by the node's world
// transform, tinted through cached copies, fills, text in the game's fonts and clip rects, with
// the design picture letterboxed onto the canvas pixels.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Letterbox.h"
#include "engine/core/Renderer.h"

namespace engine::web {

class WebCanvas : public Renderer {
  public:
    // Canvas pixels; the design picture is fitted into them, margins left in the clear colour.
    void setOutput(Size canvasPixels, Size design);
    const Letterbox& letterbox() const { return box_; }

    void beginFrame(Color4B clearColor) override;
    // A picture still being decoded is left out; the host draws again once it is in.
    void drawTexture(const TextureDraw& texture, const Transform& world) override;
    void fillRect(Size size, Color4B color, const Transform& world) override;
    void drawText(const TextDraw& text, const Transform& world) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

    // The FontFace family of a font resource ("" is the default font).
    static std::string familyOf(std::string_view font);
    // Makes labels take the size their text has in the page's fonts.
    static void installTextMeasure();

  private:
    // Set by the host's first resize, which the page sends before anything is drawn.
    Letterbox box_;
    Transform toCanvas_ = box_.designToDrawable();
};

}  // namespace engine::web
