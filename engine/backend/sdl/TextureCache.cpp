// Image files to renderer textures, loaded on first use.
#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/ResourcePath.h"
#include "engine/core/Log.h"

namespace engine::sdl {

uint64_t nextTextureSerial() {
    static uint64_t last = 0;
    return ++last;
}

TextureCache::~TextureCache() {
    destroyAll();
    dropSpares();
}

void TextureCache::destroyAll() {
    for (auto& [name, entry] : textures_) {
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    }
    textures_.clear();
}

void TextureCache::dropSpares() {
    for (SDL_Texture* texture : spare_) SDL_DestroyTexture(texture);
    spare_.clear();
}

std::size_t TextureCache::releaseUndrawn(bool sceneLeft) {
    if (!sceneLeft) return drawn_.release(textures_, false);
    return drawn_.release(textures_, true,
                          [this](SDL_Texture* texture) { spare_.push_back(texture); });
}

SDL_Texture* TextureCache::makeTexture(SDL_Surface* pixels) {
    for (auto it = spare_.begin(); it != spare_.end(); ++it) {
        Uint32 format = 0;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(*it, &format, nullptr, &w, &h);
        if (w != pixels->w || h != pixels->h || format != pixels->format->format) continue;
        SDL_Texture* texture = *it;
        spare_.erase(it);
        if (SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) == 0) return texture;
        SDL_DestroyTexture(texture);
        break;
    }
    return SDL_CreateTextureFromSurface(renderer_, pixels);
}

void TextureCache::setShownScale(float scale) {
    const int density = artDensityFor(scale);
    constexpr float kRemakeBeyond = 0.1f;
    if (density == density_ && std::fabs(scale / madeFor_ - 1) <= kRemakeBeyond) return;
    madeFor_ = scale;
    destroyAll();
    if (density == density_) return;
    density_ = density;
    trace("sdl: pictures from the art at %dx their design size", density);
    // What it holds or has queued is of the old density.
    if (ahead_) ahead_ = std::make_unique<ImageDecoder>();
}

float TextureCache::shrinkFor(int fileDensity) const {
    return std::min(1.0f, madeFor_ / static_cast<float>(fileDensity));
}

std::pair<std::string, int> TextureCache::fileFor(const std::string& name) const {
    // Only twice-sized art is painted; a resolved path has no copy of it.
    if (density_ == 2 && !name.starts_with('/')) {
        std::string twice = kTwiceSizedArt + name;
        if (!resourcePath(twice).empty()) return {std::move(twice), 2};
    }
    return {name, 1};
}

const Texture* TextureCache::get(const std::string& name) {
    auto found = textures_.find(name);
    if (found != textures_.end()) {
        found->second.drawn = drawn_.stamp();
        return found->second.texture.texture ? &found->second.texture : nullptr;
    }
    textures_[name].drawn = drawn_.stamp();
    Texture& entry = textures_[name].texture;
    const auto [file, density] = fileFor(name);
    const float shrink = shrinkFor(density);
    const DecodedImage image =
        ahead_ ? ahead_->take(file, shrink) : decodeImage(resourcePath(file), shrink);
    SDL_Surface* pixels = image.pixels();
    if (!pixels) {
        log("sdl: cannot load image %s", name.c_str());
        return nullptr;
    }
    entry.texture = makeTexture(pixels);
    entry.serial = nextTextureSerial();
    entry.width = pixels->w;
    entry.height = pixels->h;
    entry.density = static_cast<float>(density) * image.shrink();
    entry.opaque = image.opaque();
    if (!entry.texture) {
        log("sdl: cannot make a texture of %s (%s)", name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, entry.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return &entry;
}

void TextureCache::prefetch(const std::string& name) {
    if (!ahead_ || textures_.count(name) != 0) return;
    const auto [file, density] = fileFor(name);
    ahead_->request(file, shrinkFor(density));
}

}  // namespace engine::sdl
