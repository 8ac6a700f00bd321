// SDL's keys to the engine's key codes: Esc and a keyboard's Back key are keys of their own
// without modifiers, the few other keys the game uses keep their Ctrl and Shift; every other
// key is none of the game's business.
#pragma once

#include <optional>

#include <SDL.h>

#include "engine/event/KeyChord.h"

namespace engine::sdl {

std::optional<int> engineKeyCode(const SDL_Keysym& key, Typing typing);

}  // namespace engine::sdl
