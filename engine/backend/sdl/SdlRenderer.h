// The engine's Renderer on an SDL_Renderer: textured quads placed by the node's world
// transform, colour fills, TTF text and clip rects, with the design space stretched onto the
// output by exact fit.
#pragma once

#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/core/Renderer.h"

namespace engine::sdl {

class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, TextureCache& textures, FontCache& fonts);

    // Output pixels and the design size drawn onto them, each axis stretched on its own.
    void setOutput(Size outputPixels, Size design);
    // Design space (origin bottom-left) to output pixels (origin top-left).
    const Transform& designToOutput() const { return toOutput_; }

    void beginFrame(Color4B clearColor) override;
    void endFrame() override;
    void drawTexture(const TextureDraw& texture, const Transform& world) override;
    void fillRect(Size size, Color4B color, const Transform& world) override;
    void drawText(const TextDraw& text, const Transform& world) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

    TextCache& texts() { return texts_; }

private:
    // Draws `src` of `texture` (all of it when null) onto the node-space rect `area`.
    void drawQuad(const Texture& texture, const SDL_Rect* src, const Rect& area, const Transform& world,
                  bool flipX, Color3B color, uint8_t opacity);
    bool clippedAway(const SDL_FRect& bounds) const;
    void applyClip();

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache texts_;
    Transform toOutput_;
    Size output_;
    std::vector<SDL_Rect> clips_;
};

}  // namespace engine::sdl
