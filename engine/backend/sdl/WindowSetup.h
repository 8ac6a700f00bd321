// How the desktop window comes up: refusing a video driver that shows nothing, a first window
// sized to the screen, a remembered position only while it is still on a screen (the frame's,
// so that a window manager's title bar does not push it down at every run), a size no larger
// than the screen, and the window's icon.
#pragma once

#include <string>

#include <SDL.h>

#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/core/Types.h"

namespace engine::sdl {

// True when SDL started a driver that draws where nobody sees it ("offscreen", "dummy")
// without being asked to by SDL_VIDEODRIVER: there is no display.
bool startedWithoutDisplay();
// The position to open at: the remembered one while part of the window's top edge lies on a
// connected display, else centred.
WindowPosition openingPosition(const WindowPlacement& placement);
// The placement with its size held within the usable area of the display it opens on (the first
// display when it is centred or lies on none): a size kept from a larger screen, or asked for,
// neither opens beyond the screen nor paints a picture nobody sees.
WindowPlacement fittedToScreen(WindowPlacement placement);
// The first window of all, when none is remembered: the largest of the design's proportions
// within 85% of the usable height (and width) of the first display, centred; the usual phone
// size when the display says nothing.
WindowPlacement firstPlacement(Size design);
WindowPlacement firstPlacementIn(const SDL_Rect& usable, Size design);
// Where the window's frame has its outer corner: the window's own corner less the frame's
// borders, which only a window manager draws. A window manager puts that corner where a window
// is asked to open or to go.
WindowPosition framePosition(SDL_Window* window);
// The picture (a resource name) as the window's icon; logged and skipped when it cannot load.
void setWindowIcon(SDL_Window* window, const std::string& image);

}  // namespace engine::sdl
