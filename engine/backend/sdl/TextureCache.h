// Textures of one SDL renderer by resource name, each image file decoded once.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // False when any pixel is less than fully opaque; opaque images blit without blending.
    bool opaque = false;
    // Unique to this texture for the life of the process, even when its address is reused.
    uint64_t serial = 0;
};

// The serial for a texture being made.
uint64_t nextTextureSerial();

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of `name` (a resource name or an already resolved path), or null when it
    // cannot be found or decoded; a failure is logged once and remembered.
    const Texture* get(const std::string& name);

  private:
    SDL_Renderer* renderer_;
    std::map<std::string, Texture> textures_;
};

}  // namespace engine::sdl
