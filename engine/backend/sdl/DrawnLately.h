// Which cached textures may go: those the frames have stopped drawing. An entry the latest drawn
// frame did not draw is let go after kKeepFrames drawn frames or kKeepSeconds without one that
// drew it, whichever comes first (a clock label leaves no trail of strings, a closed dialog no
// pictures); and every one when the scene they were drawn in has left, before the next scene
// draws its own, except those made ahead for it since its last drawn frame.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "engine/core/Clock.h"

namespace engine::sdl {

struct DrawnStamp {
    uint64_t frame = 0;
    double seconds = 0;
    bool ahead = false;  // made for a screen about to be shown, not drawn since
};

class DrawnLately {
  public:
    static constexpr uint64_t kKeepFrames = 120;
    static constexpr double kKeepSeconds = 1.0;

    // For an entry drawn in the frame being drawn now, or made ahead while `ahead` is set.
    DrawnStamp stamp() const { return {frame_, Clock::elapsedSeconds(), ahead_}; }
    void setAhead(bool ahead) { ahead_ = ahead; }
    // A drawn frame has ended.
    void endFrame() { ++frame_; }

    // Forgets the textures of `entries` (a map to values with a `drawn` stamp and a `texture`)
    // that may go, handing each to `letGo` (which destroys it unless told otherwise); answers
    // the bytes of pixels let go. Entries without a texture stay: they remember a failure.
    template <class Map, class LetGo = void (*)(SDL_Texture*)>
    std::size_t release(Map& entries, bool sceneLeft, LetGo letGo = &SDL_DestroyTexture) const {
        const double now = Clock::elapsedSeconds();
        std::size_t bytes = 0;
        for (auto it = entries.begin(); it != entries.end();) {
            const DrawnStamp& drawn = it->second.drawn;
            const uint64_t framesWithout = frame_ - drawn.frame - 1;
            const bool inLatest = drawn.frame + 1 >= frame_;
            const bool gone =
                !inLatest && (framesWithout > kKeepFrames || now - drawn.seconds >= kKeepSeconds);
            const auto& texture = it->second.texture;
            if (texture.texture && ((sceneLeft && !drawn.ahead) || gone)) {
                bytes += static_cast<std::size_t>(texture.width) * texture.height * 4;
                letGo(texture.texture);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
        return bytes;
    }

  private:
    uint64_t frame_ = 0;
    bool ahead_ = false;
};

}  // namespace engine::sdl
