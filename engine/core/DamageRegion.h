// The screen rects that differ between two frames' lists of drawing calls: what a retained
// picture must repaint. Shared by the backends that keep their picture between frames; each
// has its own call type (with `sameDrawing` and its pixel `bounds`) and rect type (int x, y,
// w, h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// Whole pixels of a picture, x and y from its top-left corner.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace engine

namespace engine::damage {

// How far ahead a call is looked for when the lists part: a card raised or a node added.
inline constexpr std::size_t kLookAhead = 16;
// More rects than this cost more in repeated calls than the area they spare.
inline constexpr std::size_t kMaxRects = 8;
// A region above this share of the screen is repainted whole.
inline constexpr double kWholeShare = 0.6;

template <class R>
long long area(const R& r) {
    return static_cast<long long>(r.w) * r.h;
}

template <class R>
R unite(const R& a, const R& b) {
    R u = a;
    u.x = std::min(a.x, b.x);
    u.y = std::min(a.y, b.y);
    u.w = std::max(a.x + a.w, b.x + b.w) - u.x;
    u.h = std::max(a.y + a.h, b.y + b.h) - u.y;
    return u;
}

// The common part of `a` and `b`; false when they have none.
template <class R>
bool intersect(const R& a, const R& b, R& common) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return false;
    common = a;
    common.x = x0;
    common.y = y0;
    common.w = x1 - x0;
    common.h = y1 - y0;
    return true;
}

template <class R>
bool touching(const R& a, const R& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Adds `rect` to `region`, merging it with every rect it overlaps or touches.
template <class R>
void addDamage(std::vector<R>& region, R rect) {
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

// Merges the two rects whose union grows the painted area least, until few enough are left.
template <class R>
void limitCount(std::vector<R>& region) {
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
        const R merged = unite(region[bestA], region[bestB]);
        region.erase(region.begin() + static_cast<std::ptrdiff_t>(bestB));
        region.erase(region.begin() + static_cast<std::ptrdiff_t>(bestA));
        addDamage(region, merged);
    }
}

// Rects of `screen` whose pixels may differ between drawing `before` and drawing `after`: the
// bounds of every call that is not matched, in order, by an identical call of the other list.
// Overlapping rects are merged, and a region covering most of the screen becomes the screen.
template <class Call, class R>
std::vector<R> between(const std::vector<Call>& before, const std::vector<Call>& after,
                       const R& screen) {
    std::vector<R> region;
    const auto damage = [&](const Call& c) {
        R seen = screen;
        if (intersect(c.bounds, screen, seen)) addDamage(region, seen);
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
    for (const R& r : region) total += area(r);
    if (static_cast<double>(total) > kWholeShare * static_cast<double>(area(screen)))
        return {screen};
    return region;
}

}  // namespace engine::damage
