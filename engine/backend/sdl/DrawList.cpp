// Comparing two frames' calls, and gathering the rects they differ in.
#include "engine/backend/sdl/DrawList.h"

#include <algorithm>
#include <cstddef>

namespace engine::sdl {
namespace {

// How far ahead a call is looked for when the lists part: a card raised or a node added.
constexpr std::size_t kLookAhead = 16;
// More rects than this cost more in repeated calls than the area they spare.
constexpr std::size_t kMaxRects = 8;
// A region above this share of the screen is repainted whole.
constexpr double kWholeShare = 0.6;

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

long long area(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool touching(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Merges the two rects whose union grows the painted area least, until few enough are left.
void limitCount(std::vector<SDL_Rect>& region) {
    while (region.size() > kMaxRects) {
        std::size_t bestA = 0, bestB = 1;
        long long bestGrowth = -1;
        for (std::size_t a = 0; a < region.size(); ++a) {
            for (std::size_t b = a + 1; b < region.size(); ++b) {
                const long long growth =
                    area(unite(region[a], region[b])) - area(region[a]) - area(region[b]);
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        const SDL_Rect merged = unite(region[bestA], region[bestB]);
        region.erase(region.begin() + static_cast<std::ptrdiff_t>(bestB));
        region.erase(region.begin() + static_cast<std::ptrdiff_t>(bestA));
        addDamage(region, merged);
    }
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
    if (rect.w <= 0 || rect.h <= 0) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = region.begin(); it != region.end(); ++it) {
            if (touching(*it, rect)) {
                rect = unite(*it, rect);
                region.erase(it);
                merged = true;
                break;
            }
        }
    }
    region.push_back(rect);
}

std::vector<SDL_Rect> damageBetween(const std::vector<DrawCommand>& before,
                                    const std::vector<DrawCommand>& after, const SDL_Rect& screen) {
    std::vector<SDL_Rect> region;
    const auto damage = [&](const DrawCommand& c) {
        SDL_Rect seen;
        if (SDL_IntersectRect(&c.bounds, &screen, &seen)) addDamage(region, seen);
    };
    // Any order-keeping match of identical calls will do: a pixel that no unmatched call covers
    // sees the same calls in the same order in both frames.
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i].sameDrawing(after[j])) {
            ++i;
            ++j;
            continue;
        }
        std::size_t added = 0, removed = 0;
        for (std::size_t k = 1; k <= kLookAhead && !added && !removed; ++k) {
            if (j + k < after.size() && before[i].sameDrawing(after[j + k]))
                added = k;
            else if (i + k < before.size() && before[i + k].sameDrawing(after[j]))
                removed = k;
        }
        if (added) {
            for (; added > 0; --added) damage(after[j++]);
        } else if (removed) {
            for (; removed > 0; --removed) damage(before[i++]);
        } else {
            damage(before[i++]);
            damage(after[j++]);
        }
    }
    for (; i < before.size(); ++i) damage(before[i]);
    for (; j < after.size(); ++j) damage(after[j]);
    limitCount(region);
    long long total = 0;
    for (const SDL_Rect& r : region) total += area(r);
    if (static_cast<double>(total) > kWholeShare * static_cast<double>(area(screen)))
        return {screen};
    return region;
}

}  // namespace engine::sdl
