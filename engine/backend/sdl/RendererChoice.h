// Which SDL renderer draws the window: the accelerated one on a real graphics card; SDL's own
// software renderer, on the window's own pixels, where OpenGL is itself drawn by the CPU.
#pragma once

#include <SDL.h>

namespace engine::sdl {

// Null (after a log line) when no renderer can be made for `window`.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

// Whether `renderer` draws straight into the window's pixels (SDL's software renderer), so
// that changed rects can be shown on their own.
bool drawsOnWindowSurface(SDL_Renderer* renderer);

}  // namespace engine::sdl
