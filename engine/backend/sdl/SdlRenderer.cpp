// Node drawing calls turned into SDL copies, fills and clip rects, drawn at once or kept and
// repainted where they changed.
#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine::sdl {
namespace {

// Turns below this many degrees draw as plain (faster) copies.
constexpr double kStraightDegrees = 0.01;

SDL_FRect boundsOf(const Vec2* p, int count) {
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Bounds in whole pixels with a margin for the rounding of SDL's own copies and turns.
SDL_Rect pixelBounds(const SDL_FRect& b) {
    const int x0 = static_cast<int>(std::floor(b.x)) - 2;
    const int y0 = static_cast<int>(std::floor(b.y)) - 2;
    const int x1 = static_cast<int>(std::ceil(b.x + b.w)) + 2;
    const int y1 = static_cast<int>(std::ceil(b.y + b.h)) + 2;
    return {x0, y0, x1 - x0, y1 - y0};
}

bool resized(const DrawCommand& copy) {
    constexpr float kSamePixels = 0.01f;
    return std::fabs(copy.target.w - static_cast<float>(copy.source.w)) > kSamePixels ||
           std::fabs(copy.target.h - static_cast<float>(copy.source.h)) > kSamePixels;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TextureCache& textures, FontCache& fonts)
    : renderer_(renderer), textures_(textures), fonts_(fonts), texts_(renderer, fonts) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    setOutput({static_cast<float>(w), static_cast<float>(h)},
              Director::getInstance()->getWinSize());
}

SdlRenderer::~SdlRenderer() {
    if (canvas_) SDL_DestroyTexture(canvas_);
}

void SdlRenderer::setOutput(Size outputPixels, Size design) {
    const float fx = design.width > 0 ? outputPixels.width / design.width : 1;
    const float fy = design.height > 0 ? outputPixels.height / design.height : 1;
    setMapping(outputPixels, {fx, 0, 0, -fy, 0, outputPixels.height},
               {0, 0, static_cast<int>(outputPixels.width), static_cast<int>(outputPixels.height)});
}

void SdlRenderer::setOutput(const Letterbox& fit) {
    // The picture's edges on whole pixels: a pixel half in the margin belongs to the margin.
    const Rect p = fit.picture();
    const int x0 = static_cast<int>(std::ceil(p.getMinX()));
    const int y0 = static_cast<int>(std::ceil(p.getMinY()));
    const int x1 = static_cast<int>(std::floor(p.getMaxX()));
    const int y1 = static_cast<int>(std::floor(p.getMaxY()));
    setMapping(fit.drawable, fit.designToDrawable(),
               {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
}

void SdlRenderer::setMapping(Size outputPixels, const Transform& toOutput, SDL_Rect picture) {
    const bool samePicture = picture.x == picture_.x && picture.y == picture_.y &&
                             picture.w == picture_.w && picture.h == picture_.h;
    if (outputPixels != output_ || toOutput != toOutput_ || !samePicture) whole_ = true;
    // Picked for the old scale.
    if (toOutput != toOutput_) sampleSizes_.clear();
    output_ = outputPixels;
    toOutput_ = toOutput;
    picture_ = picture;
}

void SdlRenderer::setRetain(Retain mode) {
    retain_ = mode;
    whole_ = true;
    shown_.clear();
    damage_.clear();
    if (mode != Retain::Canvas && canvas_) {
        SDL_DestroyTexture(canvas_);
        canvas_ = nullptr;
    }
}

void SdlRenderer::beginFrame(Color4B clearColor) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (retain_ != Retain::Off) {
        if (clearColor != clear_) whole_ = true;
        clear_ = clearColor;
        frame_.clear();
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
    applyClip();
}

bool SdlRenderer::ensureCanvas() {
    const int w = static_cast<int>(output_.width);
    const int h = static_cast<int>(output_.height);
    int cw = -1;
    int ch = -1;
    if (canvas_) SDL_QueryTexture(canvas_, nullptr, nullptr, &cw, &ch);
    if (canvas_ && cw == w && ch == h) return true;
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    whole_ = true;
    if (!canvas_) {
        // Without a canvas every frame is drawn whole on the output.
        static bool told = false;
        if (!told)
            log("sdl: no %dx%d canvas texture, drawing whole frames (%s)", w, h, SDL_GetError());
        told = true;
        return false;
    }
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    return true;
}

void SdlRenderer::drawAhead(Node& layout, Ahead what) {
    ahead_ = true;
    measuring_ = what == Ahead::Measures;
    textures_.setAhead(true);
    texts_.setAhead(true);
    layout.visit(*this, Transform::identity(), 255);
    texts_.setAhead(false);
    textures_.setAhead(false);
    measuring_ = false;
    ahead_ = false;
}

bool SdlRenderer::releaseUndrawn(bool sceneLeft) {
    constexpr std::size_t kMuch = 256 * 1024;
    const std::size_t bytes =
        texts_.releaseUndrawn(sceneLeft) + textures_.releaseUndrawn(sceneLeft);
    const std::size_t fonts = fonts_.closeUnused();
    return bytes >= kMuch || fonts > 0;
}

void SdlRenderer::endFrame() {
    texts_.endFrame();
    textures_.endFrame();
    textures_.releaseUndrawn(false);
    if (retain_ == Retain::Off) return;
    const SDL_Rect screen{0, 0, static_cast<int>(output_.width), static_cast<int>(output_.height)};
    const bool onCanvas = retain_ == Retain::Canvas && ensureCanvas();
    const bool keeps = retain_ == Retain::Direct || onCanvas;
    damage_ =
        whole_ || !keeps ? std::vector<SDL_Rect>{screen} : damageBetween(shown_, frame_, screen);
    if (onCanvas && !damage_.empty()) SDL_SetRenderTarget(renderer_, canvas_);
    for (const SDL_Rect& area : damage_) repaint(area);
    if (onCanvas && !damage_.empty()) SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    whole_ = !keeps;
    shown_.swap(frame_);
}

void SdlRenderer::repaint(const SDL_Rect& area) {
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderFillRect(renderer_, &area);
    SDL_Rect clip = area;
    for (const DrawCommand& c : frame_) {
        if (!SDL_HasIntersection(&c.bounds, &area)) continue;
        SDL_Rect want = area;
        if (c.clip.w > 0 && !SDL_IntersectRect(&c.clip, &area, &want)) continue;
        if (want.x != clip.x || want.y != clip.y || want.w != clip.w || want.h != clip.h) {
            clip = want;
            SDL_RenderSetClipRect(renderer_, &clip);
        }
        paint(c);
    }
}

bool SdlRenderer::present() {
    if (retain_ != Retain::Canvas) return false;
    if (canvas_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    return canvas_ != nullptr;
}

bool SdlRenderer::clippedAway(const SDL_FRect& b) const {
    const SDL_Rect& area = currentClip();
    return area.w <= 0 || area.h <= 0 || b.x >= area.x + area.w || b.y >= area.y + area.h ||
           b.x + b.w <= area.x || b.y + b.h <= area.y;
}

void SdlRenderer::submit(DrawCommand& command, const SDL_FRect& extent) {
    if (retain_ == Retain::Off) {
        paint(command);
        return;
    }
    command.clip = currentClip();
    command.bounds = pixelBounds(extent);
    if (command.clip.w > 0) SDL_IntersectRect(&command.bounds, &command.clip, &command.bounds);
    frame_.push_back(command);
}

void SdlRenderer::paint(const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::Copy:
            SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(c.texture, c.tint.a);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            // A copy at its own size keeps nearest sampling: a smooth one would blur a picture
            // that sits between pixels (centred on an odd size, or moving).
            SDL_SetTextureScaleMode(c.texture, scaling_ == Scaling::Smooth && resized(c)
                                                   ? SDL_ScaleModeLinear
                                                   : SDL_ScaleModeNearest);
            if (c.degrees == 0 && c.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer_, c.texture, &c.source, &c.target);
            } else {
                SDL_RenderCopyExF(renderer_, c.texture, &c.source, &c.target, c.degrees, nullptr,
                                  c.flip);
            }
            break;
        case DrawCommand::Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer_, c.blend);
            SDL_SetRenderDrawColor(renderer_, c.tint.r, c.tint.g, c.tint.b, c.tint.a);
            SDL_RenderFillRectF(renderer_, &c.target);
            break;
        case DrawCommand::Kind::Triangles: {
            SDL_Vertex vertices[4];
            for (int i = 0; i < 4; ++i) vertices[i] = {c.corners[i], c.tint, {0, 0}};
            const int order[6] = {0, 1, 2, 1, 3, 2};
            SDL_RenderGeometry(renderer_, nullptr, vertices, 4, order, 6);
            break;
        }
    }
}

void SdlRenderer::drawQuad(const Texture& texture, const SDL_Rect* src, const Rect& area,
                           const Transform& world, bool flipX, Color3B color, uint8_t opacity) {
    if (ahead_ || opacity == 0 || area.size.width == 0 || area.size.height == 0) return;
    const Transform full = toOutput_ * world;
    // Texture rows run top to bottom: its top-left corner is the area's top-left in node space.
    const Vec2 corners[4] = {
        full.apply({area.getMinX(), area.getMaxY()}), full.apply({area.getMaxX(), area.getMaxY()}),
        full.apply({area.getMinX(), area.getMinY()}), full.apply({area.getMaxX(), area.getMinY()})};
    const SDL_FRect extent = boundsOf(corners, 4);
    if (clippedAway(extent)) return;
    Vec2 across = corners[1] - corners[0];
    const Vec2 down = corners[2] - corners[0];
    // A mirrored quad (negative scale, the back of an orbit turn) is a flipped copy turned the
    // other way round.
    const bool mirrored = across.x * down.y - across.y * down.x < 0;
    if (mirrored) across = Vec2{-across.x, -across.y};
    const float width = std::hypot(across.x, across.y);
    const float height = std::hypot(down.x, down.y);
    if (width < 1e-3f || height < 1e-3f) return;
    const double degrees = std::atan2(across.y, across.x) * 180.0 / M_PI;
    const Vec2 centre = (corners[0] + corners[3]) * 0.5f;

    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.texture = texture.texture;
    c.serial = texture.serial;
    c.source = src ? *src : SDL_Rect{0, 0, texture.width, texture.height};
    c.target = {centre.x - width / 2, centre.y - height / 2, width, height};
    c.tint = {color.r, color.g, color.b, opacity};
    c.blend = texture.opaque && opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const bool flip = flipX != mirrored;
    if (flip || std::fabs(degrees) >= kStraightDegrees) {
        c.degrees = degrees;
        c.flip = flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    }
    submit(c, extent);
}
void SdlRenderer::drawTexture(const TextureDraw& draw, const Transform& world) {
    if (measuring_) return;
    const Texture* texture = textures_.get(std::string(draw.name));
    if (!texture) return;
    SDL_Rect source{0, 0, texture->width, texture->height};
    if (draw.source.size.width > 0 && draw.source.size.height > 0) {
        // Given in design pixels; twice-sized art has twice as many.
        const float d = texture->density;
        source = {static_cast<int>(std::lround(draw.source.origin.x * d)),
                  static_cast<int>(std::lround(draw.source.origin.y * d)),
                  static_cast<int>(std::lround(draw.source.size.width * d)),
                  static_cast<int>(std::lround(draw.source.size.height * d))};
    }
    drawQuad(*texture, &source, Rect{0, 0, draw.size.width, draw.size.height}, world, draw.flipX,
             draw.color, draw.opacity);
}

void SdlRenderer::fillRect(Size size, Color4B color, const Transform& world) {
    if (ahead_ || color.a == 0 || size.width <= 0 || size.height <= 0) return;
    const Transform full = toOutput_ * world;
    const Vec2 corners[4] = {full.apply({0, size.height}), full.apply({size.width, size.height}),
                             full.apply({0, 0}), full.apply({size.width, 0})};
    const SDL_FRect bounds = boundsOf(corners, 4);
    if (clippedAway(bounds)) return;
    DrawCommand c;
    c.tint = {color.r, color.g, color.b, color.a};
    c.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (full.b == 0 && full.c == 0) {
        c.kind = DrawCommand::Kind::Fill;
        c.target = bounds;
    } else {
        // A turned fill is two triangles.
        c.kind = DrawCommand::Kind::Triangles;
        for (int i = 0; i < 4; ++i) c.corners[i] = {corners[i].x, corners[i].y};
    }
    submit(c, bounds);
}

int SdlRenderer::pointsShown(const TextDraw& text, int points, float lineWidth, float scale) {
    int shown = samplePoints(text.font, text.fontSize, points, scale);
    // A text much wider than the sample at that size still keeps to about its room.
    for (int tries = 0;
         tries < 3 && shown > 1 &&
         texts_.measure(text.text, text.font, shown).width > lineWidth * scale * 1.06f;
         ++tries)
        --shown;
    return shown;
}

int SdlRenderer::samplePoints(std::string_view font, float fontSize, int points, float scale) {
    // One output scale at a time: setMapping forgets the sizes when it changes.
    auto sizes = sampleSizes_.find(font);
    if (sizes == sampleSizes_.end())
        sizes = sampleSizes_.emplace(std::string(font), std::vector<SampleSize>{}).first;
    for (const SampleSize& known : sizes->second) {
        if (known.fontSize == fontSize) return known.points;
    }
    // Letters and figures of every width: one font at one size is shown at one size whatever
    // the text, so labels side by side match.
    static constexpr std::string_view kSample = "Abcdefghijklmnopqrstuvwxyz 0123456789";
    // Small sizes set wider than their share: a point or two less keeps text to the room it
    // takes at the design size, so lines break where they do there.
    const float room = texts_.measure(kSample, font, points).width * scale * 1.02f;
    int shown = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    for (int tries = 0; tries < 3 && shown > 1 && texts_.measure(kSample, font, shown).width > room;
         ++tries)
        --shown;
    sizes->second.push_back({fontSize, shown});
    return shown;
}

void SdlRenderer::drawText(const TextDraw& text, const Transform& world) {
    const int points = std::max(1, static_cast<int>(std::lround(text.fontSize)));
    // Wrap only text that would not fit its box on one line; a box sized by the measure fits.
    const Size line = texts_.measure(text.text, text.font, points);
    const bool wraps = text.area.width > 0 && line.width > text.area.width + 1;
    // Rasterised at the size the output shows it, so a scaled window gets crisp glyphs rather
    // than design-sized ones stretched or squeezed; the texture then spans the design box.
    const float scale = std::fabs(toOutput_.d) > 0 ? std::fabs(toOutput_.d) : 1;
    const int shownPoints = pointsShown(text, points, line.width, scale);
    if (measuring_) return;
    const int wrap = wraps ? static_cast<int>(std::ceil(text.area.width * scale)) : 0;
    const Texture* texture = texts_.get(text.text, text.font, shownPoints, wrap, text.hAlign);
    if (!texture) return;
    const float w = static_cast<float>(texture->width) / scale;
    const float h = static_cast<float>(texture->height) / scale;
    const float x = text.hAlign < 0   ? 0
                    : text.hAlign > 0 ? text.area.width - w
                                      : (text.area.width - w) / 2;
    const float y = text.vAlign < 0   ? 0
                    : text.vAlign > 0 ? text.area.height - h
                                      : (text.area.height - h) / 2;
    drawQuad(*texture, nullptr, Rect{x, y, w, h}, world, false, text.color, text.opacity);
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    const Rect out = toOutput_.applyToRect(worldRect);
    const int x0 = static_cast<int>(std::floor(out.getMinX() + 0.5f));
    const int y0 = static_cast<int>(std::floor(out.getMinY() + 0.5f));
    const int x1 = static_cast<int>(std::floor(out.getMaxX() + 0.5f));
    const int y1 = static_cast<int>(std::floor(out.getMaxY() + 0.5f));
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_Rect both{};
    if (!SDL_IntersectRect(&currentClip(), &clip, &both)) both = {clip.x, clip.y, 0, 0};
    clips_.push_back(both);
    applyClip();
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    // Retained calls carry their clip; it is set when they are painted.
    if (retain_ != Retain::Off) return;
    // An empty clip draws nothing; clippedAway() skips those draws, as SDL may read an empty
    // rect as no clip at all.
    const SDL_Rect& clip = currentClip();
    if (clip.w <= 0 || clip.h <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer_, &clip);
    }
}

}  // namespace engine::sdl
