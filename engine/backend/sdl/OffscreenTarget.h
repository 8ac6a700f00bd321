// A design-sized surface with SDL's software renderer and its own texture and font caches:
// pictures of the tree without a display or a window.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/TextureCache.h"

namespace engine {
class Node;
}

namespace engine::sdl {

class OffscreenTarget {
  public:
    // Null (after a log line) when the surface or the renderer cannot be made.
    static std::unique_ptr<OffscreenTarget> create(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Clears to `clear` and draws the subtree of `root` (normally the running scene), with the
    // Director's design size stretched onto the surface.
    void draw(Node& root, Color4B clear = {0, 0, 0, 255});

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    TextureCache& textures() { return *textures_; }
    FontCache& fonts() { return fonts_; }
    SdlRenderer& painter() { return *painter_; }
    int width() const;
    int height() const;

    // Writes the surface as a PNG; false (logged) when the file cannot be written.
    bool savePng(const std::string& path) const;

  private:
    OffscreenTarget() = default;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    FontCache fonts_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SdlRenderer> painter_;
};

}  // namespace engine::sdl
