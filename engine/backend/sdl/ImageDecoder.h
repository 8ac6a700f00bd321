// Image files to pixels a renderer takes as they are: decoded now, or ahead on a thread of its
// own so that a picture asked for early is ready by the time it is first drawn.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

struct SDL_Surface;

namespace engine::sdl {

// Owns its pixels: XRGB8888 when the file cannot be transparent (no alpha channel, palette or
// colour key), else ARGB8888; null when the file could not be read or decoded.
class DecodedImage {
  public:
    DecodedImage() = default;
    DecodedImage(SDL_Surface* pixels, bool opaque, float shrink = 1)
        : pixels_(pixels), opaque_(opaque), shrink_(shrink) {}
    ~DecodedImage();
    DecodedImage(DecodedImage&& other) noexcept { *this = std::move(other); }
    DecodedImage& operator=(DecodedImage&& other) noexcept;

    SDL_Surface* pixels() const { return pixels_; }
    // False when any pixel is less than fully opaque.
    bool opaque() const { return opaque_; }
    // The file's pixels are this many times as wide and tall as these (1: the file's own).
    float shrink() const { return shrink_; }
    // Shrinks the pixels smoothly to `shrink` of the file's size, unless they are no larger.
    void shrinkTo(float shrink);

  private:
    SDL_Surface* pixels_ = nullptr;
    bool opaque_ = false;
    float shrink_ = 1;
};

// Decodes a file on the calling thread, shrunk to `shrink` (at most 1) of its size; "" gives an
// empty image.
DecodedImage decodeImage(const std::string& path, float shrink = 1);

class ImageDecoder {
  public:
    ImageDecoder();
    // Stops after the file in hand; what was decoded and never taken is freed.
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // Queues a resource name for the worker, to be shrunk to `shrink` of its size; one already
    // asked for is not queued again.
    void request(const std::string& name, float shrink = 1);
    // The image of `name` at `shrink`: the worker's when it has it or is on it (then this
    // waits; shrunk here if it was asked for larger), else decoded here and now. A name is
    // handed out once; asking again decodes it again.
    DecodedImage take(const std::string& name, float shrink = 1);

  private:
    struct Job {
        std::string name;
        std::string path;  // resolved by the asker: the search paths are not the worker's
        float shrink = 1;
    };

    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::map<std::string, DecodedImage> decoded_;
    std::optional<std::string> inHand_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine::sdl
