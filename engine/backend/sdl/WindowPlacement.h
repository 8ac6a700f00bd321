// Where the desktop window lies, how big it is and whether it fills the screen: what the window
// opens with and what the host keeps between runs. No SDL here, so file code can use it too.
#pragma once

#include <optional>

namespace engine::sdl {

// A window side in pixels, wherever a size comes from (the command line, the kept placement).
// 4096 is more than any screen in portrait gives; beyond it the picture alone takes hundreds of
// megabytes (16384 x 16384 is a gigabyte). The window also never opens larger than its screen.
inline constexpr int kSmallestWindowSide = 64;
inline constexpr int kLargestWindowSide = 4096;

struct WindowPosition {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPosition&) const = default;
};

struct WindowPlacement {
    // The size and position of the window when it is neither fullscreen nor maximised.
    int width = 405;
    int height = 720;
    std::optional<WindowPosition> position;  // none: centred
    bool fullscreen = false;                 // desktop fullscreen, the picture letterboxed
    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace engine::sdl
