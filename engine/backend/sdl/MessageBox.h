// A message the desktop game cannot start without telling: a small box of the system's, for a
// player who started the game from a menu and sees no terminal.
#pragma once

#include <string>

namespace engine::sdl {

// Shows the box and waits for the player to close it; false, at once, without a display.
bool showMessageBox(const std::string& title, const std::string& text);

}  // namespace engine::sdl
