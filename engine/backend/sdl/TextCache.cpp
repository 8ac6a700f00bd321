// Strings rendered with SDL_ttf into textures, kept while they are drawn.
#include "engine/backend/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// Frames a string may go undrawn before its texture is freed.
constexpr uint64_t kKeepFrames = 120;

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    }
}

const Texture* TextCache::get(std::string_view text, std::string_view font, int pointSize,
                              int wrapWidth) {
    if (text.empty()) return nullptr;
    const bool wrap = wrapWidth > 0 || text.find('\n') != std::string_view::npos;
    Key key{std::string(text), std::string(font), pointSize, wrap ? std::max(wrapWidth, 0) : -1};
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture.texture ? &found->second.texture : nullptr;
    }
    Entry& entry = entries_[key];
    entry.lastUsed = frame_;
    TTF_Font* ttf = fonts_.get(std::string(font), pointSize);
    if (!ttf) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    const std::string& utf8 = std::get<0>(key);
    SDL_Surface* surface =
        wrap ? TTF_RenderUTF8_Blended_Wrapped(ttf, utf8.c_str(), white,
                                              static_cast<Uint32>(std::max(wrapWidth, 0)))
             : TTF_RenderUTF8_Blended(ttf, utf8.c_str(), white);
    if (!surface) {
        log("sdl: cannot render text (%s)", TTF_GetError());
        return nullptr;
    }
    entry.texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.texture.serial = nextTextureSerial();
    entry.texture.width = surface->w;
    entry.texture.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture.texture, SDL_BLENDMODE_BLEND);
    return &entry.texture;
}

Size TextCache::measure(std::string_view text, std::string_view font, int pointSize) {
    return fonts_.measure(text, std::string(font), pointSize);
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
