// Image files to renderer textures, loaded on first use.
#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/ResourcePath.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

bool isOpaque(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!rgba) return false;
    bool opaque = true;
    for (int y = 0; opaque && y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) +
                                                          y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            if ((row[x] >> 24) != 0xff) {
                opaque = false;
                break;
            }
        }
    }
    SDL_FreeSurface(rgba);
    return opaque;
}

}  // namespace

uint64_t nextTextureSerial() {
    static uint64_t last = 0;
    return ++last;
}

TextureCache::~TextureCache() {
    for (auto& [name, entry] : textures_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

const Texture* TextureCache::get(const std::string& name) {
    auto found = textures_.find(name);
    if (found != textures_.end()) return found->second.texture ? &found->second : nullptr;
    Texture& entry = textures_[name];
    const std::string path = resourcePath(name);
    SDL_Surface* surface = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!surface) {
        log("sdl: cannot load image %s", name.c_str());
        return nullptr;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.serial = nextTextureSerial();
    entry.width = surface->w;
    entry.height = surface->h;
    entry.opaque = isOpaque(surface);
    SDL_FreeSurface(surface);
    if (!entry.texture) {
        log("sdl: cannot make a texture of %s (%s)", name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, entry.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return &entry;
}

}  // namespace engine::sdl
