// Textures of one SDL renderer by resource name, each image file decoded once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/DrawnLately.h"
#include "engine/backend/sdl/ImageDecoder.h"
#include "engine/core/ArtDensity.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

struct Texture {
    SDL_Texture* texture = nullptr;
    // In the texture's own pixels.
    int width = 0;
    int height = 0;
    // Texture pixels per pixel of the picture's design size: 2 for twice-sized art, less for
    // a picture shrunk to the size a window shows it. Source rects are given in design pixels.
    float density = 1;
    // False when any pixel is less than fully opaque; opaque images blit without blending.
    bool opaque = false;
    // Unique to this texture for the life of the process, even when its address is reused.
    uint64_t serial = 0;
};

// The serial for a texture being made.
uint64_t nextTextureSerial();

class TextureCache {
  public:
    // With a decoder, images asked for ahead are decoded on its thread; without, prefetch is
    // ignored.
    explicit TextureCache(SDL_Renderer* renderer, std::unique_ptr<ImageDecoder> ahead = nullptr)
        : renderer_(renderer), ahead_(std::move(ahead)) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of `name` (a resource name or an already resolved path) for the frame being
    // drawn, or null when it cannot be found or decoded; a failure is logged once and
    // remembered.
    const Texture* get(const std::string& name);
    // Starts decoding `name` for a later get(), unless it is already here.
    void prefetch(const std::string& name);
    // Pictures from then on are made for being shown `scale` output pixels per design pixel:
    // from the art of artDensityFor(scale) where such a file exists, else from the
    // design-sized file, and shrunk as they are decoded to the size they are shown at (never
    // enlarged), so that drawing them copies pixels rather than resampling them, and a small
    // window holds small pictures. A change of the art, or of the scale by more than a tenth,
    // frees every texture (and, with the art, whatever was decoded ahead of the other): the
    // window never holds two sizes of a picture, nor remakes them all at every step of a
    // resize.
    void setShownScale(float scale);
    int density() const { return density_; }

    // Called once per drawn frame.
    void endFrame() { drawn_.endFrame(); }
    // While set, what get() hands out is made for the next scene (DrawnLately).
    void setAhead(bool ahead) { drawn_.setAhead(ahead); }
    // Frees the textures the frames have stopped drawing (DrawnLately), a file decoded again
    // should it be drawn again. The textures of a scene that left are kept as spares until
    // dropSpares(): the next scene's first frame refills those of its pictures' sizes (a fresh
    // screen-sized one costs a page fault for every 4 KB of it), and what is left is freed
    // once that frame is out.
    std::size_t releaseUndrawn(bool sceneLeft);
    void dropSpares();
    std::size_t size() const { return textures_.size(); }

  private:
    struct Entry {
        Texture texture;
        DrawnStamp drawn;
    };

    // A texture of `pixels`' size and format, refilled from the spares when one fits.
    SDL_Texture* makeTexture(SDL_Surface* pixels);
    // The file `name` is decoded from at the density in force, and that file's density.
    std::pair<std::string, int> fileFor(const std::string& name) const;
    // How much a file painted at `fileDensity` is shrunk as it is decoded.
    float shrinkFor(int fileDensity) const;
    void destroyAll();

    SDL_Renderer* renderer_;
    std::unique_ptr<ImageDecoder> ahead_;
    int density_ = 1;
    // The scale the pictures are made for.
    float madeFor_ = 1;
    std::map<std::string, Entry> textures_;
    DrawnLately drawn_;
    std::vector<SDL_Texture*> spare_;
};

}  // namespace engine::sdl
