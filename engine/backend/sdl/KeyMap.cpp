// The table from SDL key symbols to engine key codes.
#include "engine/backend/sdl/KeyMap.h"

#include "engine/event/KeyCodes.h"

namespace engine::sdl {
namespace {

struct Entry {
    SDL_Keycode sdl;
    int code;
};

constexpr Entry kKeys[] = {
    {SDLK_ESCAPE, key::Escape},  {SDLK_AC_BACK, kKeyCodeBack}, {SDLK_RETURN, key::Enter},
    {SDLK_KP_ENTER, key::Enter}, {SDLK_SPACE, key::Space},     {SDLK_TAB, key::Tab},
    {SDLK_LEFT, key::Left},      {SDLK_RIGHT, key::Right},     {SDLK_UP, key::Up},
    {SDLK_DOWN, key::Down},      {SDLK_F1, key::F1},
};

int codeOf(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return key::letter(static_cast<char>('a' + (sym - SDLK_a)));
    for (const Entry& e : kKeys) {
        if (e.sdl == sym) return e.code;
    }
    return 0;
}

}  // namespace

std::optional<int> engineKeyCode(const SDL_Keysym& keysym, Typing typing) {
    return keyChord(codeOf(keysym.sym),
                    {(keysym.mod & KMOD_CTRL) != 0, (keysym.mod & KMOD_SHIFT) != 0}, typing);
}

}  // namespace engine::sdl
