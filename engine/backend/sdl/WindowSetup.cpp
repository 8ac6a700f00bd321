// The window's opening checks, placement and icon.
#include "engine/backend/sdl/WindowSetup.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// The title bar must stay reachable: this much of the top edge on a display keeps the
// remembered position.
constexpr int kGrabbablePixels = 48;
// Of the usable height a first window takes, leaving room for the title bar and a glance past.
constexpr double kFirstWindowShare = 0.85;
// The window's smallest size (WindowConfig's minimum).
constexpr int kSmallestSide = 270;

struct Borders {
    int top = 0, left = 0;
};

Borders bordersOf(SDL_Window* window) {
    Borders b;
    int bottom = 0;
    int right = 0;
    // Without a window manager there is no frame, and SDL says so by failing.
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &bottom, &right) != 0) return {};
    return b;
}

}  // namespace

bool startedWithoutDisplay() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

WindowPosition openingPosition(const WindowPlacement& placement) {
    const WindowPosition centred{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                                 static_cast<int>(SDL_WINDOWPOS_CENTERED)};
    if (!placement.position) return centred;
    const SDL_Rect topEdge{placement.position->x, placement.position->y, placement.width, 1};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect display{};
        SDL_Rect shown{};
        if (SDL_GetDisplayBounds(i, &display) == 0 &&
            SDL_IntersectRect(&display, &topEdge, &shown) &&
            shown.w >= std::min(kGrabbablePixels, placement.width)) {
            return *placement.position;
        }
    }
    return centred;
}

WindowPlacement fittedToScreen(WindowPlacement placement) {
    int display = 0;
    if (placement.position) {
        const SDL_Point corner{placement.position->x, placement.position->y};
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect bounds{};
            if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) {
                display = i;
                break;
            }
        }
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return placement;
    }
    placement.width = std::min(placement.width, usable.w);
    placement.height = std::min(placement.height, usable.h);
    return placement;
}

WindowPlacement firstPlacementIn(const SDL_Rect& usable, Size design) {
    if (usable.w <= 0 || usable.h <= 0 || design.width <= 0 || design.height <= 0) return {};
    const double fit = std::min(kFirstWindowShare * usable.h / design.height,
                                kFirstWindowShare * usable.w / design.width);
    WindowPlacement first;
    first.width = std::max(kSmallestSide, static_cast<int>(design.width * fit));
    first.height = std::max(kSmallestSide, static_cast<int>(design.height * fit));
    return first;
}

WindowPlacement firstPlacement(Size design) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {};
    return firstPlacementIn(usable, design);
}

WindowPosition framePosition(SDL_Window* window) {
    WindowPosition at;
    SDL_GetWindowPosition(window, &at.x, &at.y);
    const Borders b = bordersOf(window);
    return {at.x - b.left, at.y - b.top};
}

void setWindowIcon(SDL_Window* window, const std::string& image) {
    if (image.empty()) return;
    const std::string path = FileUtils::getInstance().fullPathForFilename(image);
    SDL_Surface* icon = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!icon) {
        log("sdl: no window icon %s", image.c_str());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace engine::sdl
