// Node drawing calls turned into SDL copies, fills and clip rects.
#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TextureCache& textures, FontCache& fonts)
    : renderer_(renderer), textures_(textures), texts_(renderer, fonts) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    setOutput({static_cast<float>(w), static_cast<float>(h)}, {720, 1280});
}

void SdlRenderer::setOutput(Size outputPixels, Size design) {
    output_ = outputPixels;
    const float fx = design.width > 0 ? outputPixels.width / design.width : 1;
    const float fy = design.height > 0 ? outputPixels.height / design.height : 1;
    toOutput_ = Transform{fx, 0, 0, -fy, 0, outputPixels.height};
}

void SdlRenderer::beginFrame(Color4B clearColor) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() { texts_.endFrame(); }

bool SdlRenderer::clippedAway(const SDL_FRect& b) const {
    SDL_Rect area{0, 0, static_cast<int>(output_.width), static_cast<int>(output_.height)};
    if (!clips_.empty()) area = clips_.back();
    return area.w <= 0 || area.h <= 0 || b.x >= area.x + area.w || b.y >= area.y + area.h ||
           b.x + b.w <= area.x || b.y + b.h <= area.y;
}

void SdlRenderer::drawQuad(const Texture& texture, const SDL_Rect* src, const Rect& area,
                           const Transform& world, bool flipX, Color3B color, uint8_t opacity) {
    if (opacity == 0 || area.size.width == 0 || area.size.height == 0) return;
    const Transform full = toOutput_ * world;
    // Texture rows run top to bottom: its top-left corner is the area's top-left in node space.
    const Vec2 corners[4] = {full.apply({area.getMinX(), area.getMaxY()}),
                             full.apply({area.getMaxX(), area.getMaxY()}),
                             full.apply({area.getMinX(), area.getMinY()}),
                             full.apply({area.getMaxX(), area.getMinY()})};
    if (clippedAway(boundsOf(corners, 4))) return;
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
    const SDL_FRect dst{centre.x - width / 2, centre.y - height / 2, width, height};

    SDL_SetTextureColorMod(texture.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture.texture, opacity);
    SDL_SetTextureBlendMode(texture.texture,
                            texture.opaque && opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const bool flip = flipX != mirrored;
    if (!flip && std::fabs(degrees) < kStraightDegrees) {
        SDL_RenderCopyF(renderer_, texture.texture, src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, texture.texture, src, &dst, degrees, nullptr,
                          flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

void SdlRenderer::drawTexture(const TextureDraw& draw, const Transform& world) {
    const Texture* texture = textures_.get(std::string(draw.name));
    if (!texture) return;
    SDL_Rect source{0, 0, texture->width, texture->height};
    if (draw.source.size.width > 0 && draw.source.size.height > 0) {
        source = {static_cast<int>(std::lround(draw.source.origin.x)),
                  static_cast<int>(std::lround(draw.source.origin.y)),
                  static_cast<int>(std::lround(draw.source.size.width)),
                  static_cast<int>(std::lround(draw.source.size.height))};
    }
    drawQuad(*texture, &source, Rect{0, 0, draw.size.width, draw.size.height}, world, draw.flipX, draw.color,
             draw.opacity);
}

void SdlRenderer::fillRect(Size size, Color4B color, const Transform& world) {
    if (color.a == 0 || size.width <= 0 || size.height <= 0) return;
    const Transform full = toOutput_ * world;
    const Vec2 corners[4] = {full.apply({0, size.height}), full.apply({size.width, size.height}),
                             full.apply({0, 0}), full.apply({size.width, 0})};
    const SDL_FRect bounds = boundsOf(corners, 4);
    if (clippedAway(bounds)) return;
    const SDL_BlendMode blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (full.b == 0 && full.c == 0) {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &bounds);
        return;
    }
    // A turned fill is two triangles.
    const SDL_Color tint{color.r, color.g, color.b, color.a};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, tint, {0, 0}};
    const int order[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, order, 6);
}

void SdlRenderer::drawText(const TextDraw& text, const Transform& world) {
    const int points = std::max(1, static_cast<int>(std::lround(text.fontSize)));
    // Wrap only text that would not fit its box on one line; a box sized by the measure fits.
    const Size line = texts_.measure(text.text, text.font, points);
    const int wrap = text.area.width > 0 && line.width > text.area.width + 1
                         ? static_cast<int>(std::ceil(text.area.width))
                         : 0;
    const Texture* texture = texts_.get(text.text, text.font, points, wrap);
    if (!texture) return;
    const float w = static_cast<float>(texture->width);
    const float h = static_cast<float>(texture->height);
    const float x = text.hAlign < 0 ? 0 : text.hAlign > 0 ? text.area.width - w : (text.area.width - w) / 2;
    const float y = text.vAlign < 0 ? 0 : text.vAlign > 0 ? text.area.height - h : (text.area.height - h) / 2;
    drawQuad(*texture, nullptr, Rect{x, y, w, h}, world, false, text.color, text.opacity);
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    const Rect out = toOutput_.applyToRect(worldRect);
    const int x0 = static_cast<int>(std::floor(out.getMinX() + 0.5f));
    const int y0 = static_cast<int>(std::floor(out.getMinY() + 0.5f));
    const int x1 = static_cast<int>(std::floor(out.getMaxX() + 0.5f));
    const int y1 = static_cast<int>(std::floor(out.getMaxY() + 0.5f));
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips_.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&clips_.back(), &clip, &both)) both = {clip.x, clip.y, 0, 0};
        clip = both;
    }
    clips_.push_back(clip);
    applyClip();
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    // An empty clip draws nothing; clippedAway() skips those draws, as SDL may read an empty
    // rect as no clip at all.
    if (clips_.empty() || clips_.back().w <= 0 || clips_.back().h <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

}  // namespace engine::sdl
