// Rendered strings as textures of one SDL renderer, re-rendered only when the string (or its
// font, size or wrap width) changes; textures unused for a while are let go.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/backend/sdl/DrawnLately.h"
#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/core/Types.h"

namespace engine::sdl {

class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // White text (the draw tints it) at `pointSize`, wrapped at `wrapWidth` pixels when it is
    // positive or the text holds line breaks, its lines aligned as `hAlign` says (-1 left, 0
    // centred, 1 right). Null for empty text or when rendering fails.
    const Texture* get(std::string_view text, std::string_view font, int pointSize, int wrapWidth,
                       int hAlign = 0);
    // Width and height of one unwrapped line, as get() would draw it.
    Size measure(std::string_view text, std::string_view font, int pointSize);

    // Called once per drawn frame: forgets strings no frame has drawn for a while
    // (DrawnLately), so a clock label does not leave one texture per second behind.
    void endFrame();
    // While set, what get() hands out is made for the next scene (DrawnLately).
    void setAhead(bool ahead) { drawn_.setAhead(ahead); }
    std::size_t releaseUndrawn(bool sceneLeft) { return drawn_.release(entries_, sceneLeft); }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        Texture texture;
        DrawnStamp drawn;
    };
    using Key = std::tuple<std::string, std::string, int, int, int>;

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::map<Key, Entry> entries_;
    DrawnLately drawn_;
};

}  // namespace engine::sdl
