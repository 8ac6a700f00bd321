// The page's keys (KeyboardEvent.key) to the engine's key codes, as KeyMap does for SDL's:
// Escape is the back key; a key the game has no code for is 0.
#pragma once

#include <string_view>

namespace engine::web {

int keyCodeOfPageKey(std::string_view key);

}  // namespace engine::web
