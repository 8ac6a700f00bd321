// Turns a resource name into a path to open: the search-path lookup first, then the name
// itself when a caller already resolved it (the audio helper hands over full paths).
#pragma once

#include <string>

namespace engine::sdl {

// "" when neither the lookup nor the name as given reaches a regular file.
std::string resourcePath(const std::string& name);

}  // namespace engine::sdl
