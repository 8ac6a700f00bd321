// The box through SDL, which needs no window or video start of its own for it.
#include "engine/backend/sdl/MessageBox.h"

#include <SDL.h>

namespace engine::sdl {

bool showMessageBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) ==
           0;
}

}  // namespace engine::sdl
