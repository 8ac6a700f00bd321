// Choosing the window's renderer by what really draws it.
#include "engine/backend/sdl/RendererChoice.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;

bool isOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::strncmp(info.name, "opengl", 6) == 0;
}

// A GL drawn by the CPU (Mesa's llvmpipe, softpipe or swrast, as under Xvfb) runs every copy
// through a JIT on a pool of threads: several times the cost of SDL's plain software blits.
bool isSoftwareGl(SDL_Renderer* renderer) {
    if (!isOpenGl(renderer)) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const char* text = reinterpret_cast<const char*>(name);
    return std::strstr(text, "llvmpipe") || std::strstr(text, "softpipe") ||
           std::strstr(text, "Software Rasterizer");
}

// Without a render node no graphics card can draw: GL would be the CPU's, and only starting
// it (a JIT, tens of megabytes) would tell.
bool hasRenderNode() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

}  // namespace

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
    SDL_Renderer* renderer =
        hasRenderNode() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer && isSoftwareGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer) {
        // The window's own pixels, not a GL texture standing in for them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) log("sdl: cannot make a renderer (%s)", SDL_GetError());
    return renderer;
}

bool drawsOnWindowSurface(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace engine::sdl
