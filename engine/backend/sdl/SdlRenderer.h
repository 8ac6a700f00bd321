// The engine's Renderer on an SDL_Renderer: textured quads placed by the node's world
// transform, colour fills, TTF text and clip rects, with the design space stretched onto the
// output by exact fit or letterboxed into it. Drawn at once, or retained: a frame's calls are
// compared with the last frame's and only the rects that differ are repainted.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/DrawList.h"
#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/core/DrawAhead.h"
#include "engine/core/Letterbox.h"
#include "engine/core/Renderer.h"

namespace engine {
class Node;
}

namespace engine::sdl {

enum class Retain {
    Off,     // every call draws at once; the caller clears and presents
    Direct,  // repaints what changed on the output itself, which keeps its pixels (a surface)
    Canvas,  // repaints what changed on a texture of the output's size; present() shows it
};

// How a picture copied at another size than its pixels' is resampled.
enum class Scaling {
    Nearest,  // pixels repeated or dropped: exact, and the same bytes on every machine
    Smooth,   // pixels blended with their neighbours: no blocks when enlarged, no jags when shrunk
};

class SdlRenderer : public Renderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, TextureCache& textures, FontCache& fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Output pixels and the design size drawn onto them, each axis stretched on its own.
    void setOutput(Size outputPixels, Size design);
    // The design picture where `fit` puts it; nothing is drawn in the margins, which show the
    // clear colour.
    void setOutput(const Letterbox& fit);
    // Design space (origin bottom-left) to output pixels (origin top-left).
    const Transform& designToOutput() const { return toOutput_; }

    void setRetain(Retain mode);
    // Copies at their pixels' own size stay exact either way.
    void setScaling(Scaling scaling) { scaling_ = scaling; }
    // The next retained frame repaints everything (the output's pixels were lost).
    void invalidate() { whole_ = true; }
    // The rects the last retained frame repainted; empty when its picture did not change.
    const std::vector<SDL_Rect>& damage() const { return damage_; }
    // Canvas mode: shows the canvas on the output. False (logged) when the canvas cannot be made.
    bool present();

    void beginFrame(Color4B clearColor) override;
    void endFrame() override;
    void drawTexture(const TextureDraw& texture, const Transform& world) override;
    void fillRect(Size size, Color4B color, const Transform& world) override;
    void drawText(const TextDraw& text, const Transform& world) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

    // Makes the pictures and texts `layout` would draw (and opens its fonts) without drawing:
    // they are kept for the next scene, through its change, as if drawn in this frame. Or only
    // measures its texts and picks the sizes they are shown at, which is remembered.
    void drawAhead(Node& layout, Ahead what = Ahead::Everything);

    TextCache& texts() { return texts_; }
    TextureCache& textures() { return textures_; }
    // Frees the pictures and texts the frames have stopped drawing (DrawnLately) and the fonts
    // nobody asks for; the drawn frame frees pictures and texts by itself, a host calls this
    // too while nothing draws, and with `sceneLeft` before the first frame of a new scene
    // (then every picture and text goes: the last frame's are the old scene's).
    // Answers whether that was much (a screenful of pictures, a font): worth giving back. What
    // a scene that left had is only freed by dropSpares(), once the next frame is out.
    bool releaseUndrawn(bool sceneLeft);
    void dropSpares() { textures_.dropSpares(); }

  private:
    // Draws `src` of `texture` (all of it when null) onto the node-space rect `area`.
    void drawQuad(const Texture& texture, const SDL_Rect* src, const Rect& area,
                  const Transform& world, bool flipX, Color3B color, uint8_t opacity);
    void setMapping(Size outputPixels, const Transform& toOutput, SDL_Rect picture);
    // The point size `text` (`lineWidth` wide at its design size of `points`) is rasterised at
    // on an output `scale` times the design.
    int pointsShown(const TextDraw& text, int points, float lineWidth, float scale);
    // The size every text of `font` at `fontSize` (`points` rounded) starts from, picked on a
    // sample of letters and figures once per size at the output's scale.
    int samplePoints(std::string_view font, float fontSize, int points, float scale);
    // The clip every draw keeps to: the innermost pushed clip, else the picture.
    const SDL_Rect& currentClip() const { return clips_.empty() ? picture_ : clips_.back(); }
    bool clippedAway(const SDL_FRect& bounds) const;
    void applyClip();
    // Draws at once, or keeps the call for endFrame.
    void submit(DrawCommand& command, const SDL_FRect& extent);
    void paint(const DrawCommand& command);
    void repaint(const SDL_Rect& area);
    bool ensureCanvas();

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    FontCache& fonts_;
    TextCache texts_;
    Transform toOutput_;
    Size output_;
    // Where the design picture lies on the output: all of it under exact fit.
    SDL_Rect picture_{0, 0, 0, 0};
    std::vector<SDL_Rect> clips_;

    Retain retain_ = Retain::Off;
    Scaling scaling_ = Scaling::Nearest;
    SDL_Texture* canvas_ = nullptr;
    Color4B clear_{0, 0, 0, 255};
    bool whole_ = true;
    bool ahead_ = false;      // in drawAhead: caches filled, nothing drawn
    bool measuring_ = false;  // in drawAhead of the measures only: no pictures made either
    struct SampleSize {
        float fontSize;
        int points;
    };
    std::map<std::string, std::vector<SampleSize>, std::less<>> sampleSizes_;
    std::vector<DrawCommand> shown_;
    std::vector<DrawCommand> frame_;
    std::vector<SDL_Rect> damage_;
};

}  // namespace engine::sdl
