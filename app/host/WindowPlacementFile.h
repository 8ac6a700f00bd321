// The desktop window's size, position and fullscreen switch, kept in a small text file beside
// the save (never inside it, so the save stays the same on every host).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/sdl/WindowPlacement.h"

namespace host {

inline constexpr const char* kWindowPlacementFile = "window-placement";

// One "name value" line each: width, height, x, y (both or neither), fullscreen (0 or 1).
std::string formatPlacement(const engine::sdl::WindowPlacement& placement);
// Lines it does not know, or whose value is no whole number, are skipped; a size outside what
// --size takes (kSmallestWindowSide to kLargestWindowSide) makes the whole file count for nothing.
std::optional<engine::sdl::WindowPlacement> parsePlacement(std::string_view text);

// What the file in `dataDir` holds; none when there is no usable file (the first window is then
// sized to the screen).
std::optional<engine::sdl::WindowPlacement> loadWindowPlacement(const std::string& dataDir);
// Rewrites the file (crash-safe) when `placement` differs from what it holds.
void saveWindowPlacement(const std::string& dataDir, const engine::sdl::WindowPlacement& placement);

}  // namespace host
