// Pictures of a node tree at the design size as PNG files, drawn with SDL's software renderer: no
// display, no window. The headless runner's screenshot command and the window's F12 use it.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace engine::sdl {

// Draws the subtree of `root` (normally the running scene) at the design size and writes it to
// `path`; false (logged) when it cannot be drawn or written.
bool renderToPng(Node& root, const std::string& path);

}  // namespace engine::sdl
