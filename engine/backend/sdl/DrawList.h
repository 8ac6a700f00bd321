// One frame's drawing as a list of SDL calls, and the screen rects that differ between two
// frames' lists: what a retained picture must repaint.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

struct DrawCommand {
    enum class Kind : uint8_t { Copy, Fill, Triangles };
    Kind kind = Kind::Copy;
    // Copies: the texture, told apart by serial (an address may be reused by a new texture).
    SDL_Texture* texture = nullptr;
    uint64_t serial = 0;
    SDL_Rect source{0, 0, 0, 0};
    SDL_FRect target{0, 0, 0, 0};
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // Copies: colour and alpha modulation; fills: the colour.
    SDL_Color tint{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    // Turned fills: the four corners, as two triangles 0-1-2 and 1-3-2.
    SDL_FPoint corners[4]{};
    // The clip in force; an empty width means none.
    SDL_Rect clip{0, 0, 0, 0};
    // Every output pixel the call may touch lies inside; not part of the comparison.
    SDL_Rect bounds{0, 0, 0, 0};

    bool sameDrawing(const DrawCommand& other) const;
};

// Rects of `screen` whose pixels may differ between drawing `before` and drawing `after`: the
// bounds of every call that is not matched, in order, by an identical call of the other list.
// Overlapping rects are merged, and a region covering most of the screen becomes the screen.
std::vector<SDL_Rect> damageBetween(const std::vector<DrawCommand>& before,
                                    const std::vector<DrawCommand>& after, const SDL_Rect& screen);

// Adds `rect` to `region`, merging it with every rect it overlaps or touches.
void addDamage(std::vector<SDL_Rect>& region, SDL_Rect rect);

}  // namespace engine::sdl
