// The engine's Renderer on the page's canvas (Canvas 2D): pictures placed by the node's world
// transform, tinted through cached copies, fills, text in the game's fonts and clip rects, with
// the design picture letterboxed onto the canvas pixels. The canvas keeps its picture between
// frames: a frame's calls are compared with the last frame's, and only the rects where they
// differ are painted again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/web/CanvasCall.h"
#include "engine/core/Letterbox.h"
#include "engine/core/Renderer.h"

namespace engine::web {

class WebCanvas : public Renderer {
  public:
    // Canvas pixels; the design picture is fitted into them, margins left in the clear colour.
    void setOutput(Size canvasPixels, Size design);
    const Letterbox& letterbox() const { return box_; }

    void beginFrame(Color4B clearColor) override;
    // Paints the rects where this frame differs from the last one painted.
    void endFrame() override;
    // A picture still being decoded is left out; the host draws again once it is in.
    void drawTexture(const TextureDraw& texture, const Transform& world) override;
    void fillRect(Size size, Color4B color, const Transform& world) override;
    void drawText(const TextDraw& text, const Transform& world) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

    // For tests: paints the latest frame again over the whole canvas, as a frame painting
    // everything would have.
    void repaintWhole() const;

    // The FontFace family of a font resource ("" is the default font).
    static std::string familyOf(std::string_view font);
    // Makes labels take the size their text has in the page's fonts.
    static void installTextMeasure();

  private:
    // Keeps `call` for this frame if it touches any pixel of the canvas.
    void record(CanvasCall call, const Rect& canvasBounds);
    PixelRect screen() const;
    // Clears `area` and draws every call that reaches into it, clipped to it.
    void paint(const std::vector<CanvasCall>& calls, const PixelRect& area) const;

    // Set by the host's first resize, which the page sends before anything is drawn.
    Letterbox box_;
    Transform toCanvas_ = box_.designToDrawable();
    Size pixels_{720, 1280};
    Color4B clear_{0, 0, 0, 255};
    std::vector<PixelRect> clips_;
    std::vector<CanvasCall> frame_;
    std::vector<CanvasCall> shown_;
    // The canvas holds nothing of the last frame (new, or resized and so cleared).
    bool whole_ = true;
};

}  // namespace engine::web
