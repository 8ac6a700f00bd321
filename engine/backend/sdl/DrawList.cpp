// Comparing two calls; the rects two frames differ in, by the engine's damage rule.
#include "engine/backend/sdl/DrawList.h"

#include <algorithm>

#include "engine/core/DamageRegion.h"

namespace engine::sdl {
namespace {

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool DrawCommand::sameDrawing(const DrawCommand& o) const {
    if (kind != o.kind || blend != o.blend || !same(tint, o.tint) || !same(clip, o.clip))
        return false;
    switch (kind) {
        case Kind::Copy:
            return texture == o.texture && serial == o.serial && same(source, o.source) &&
                   same(target, o.target) && degrees == o.degrees && flip == o.flip;
        case Kind::Fill:
            return same(target, o.target);
        case Kind::Triangles:
            return std::equal(
                std::begin(corners), std::end(corners), std::begin(o.corners),
                [](const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; });
    }
    return false;
}

void addDamage(std::vector<SDL_Rect>& region, SDL_Rect rect) {
    damage::addDamage(region, rect);
}

std::vector<SDL_Rect> damageBetween(const std::vector<DrawCommand>& before,
                                    const std::vector<DrawCommand>& after, const SDL_Rect& screen) {
    return damage::between(before, after, screen);
}

}  // namespace engine::sdl
