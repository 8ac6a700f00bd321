// Decoding image files to pixels, now or ahead on the decoder's own thread.
#include "engine/backend/sdl/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/backend/sdl/ResourcePath.h"

namespace engine::sdl {
namespace {

bool allOpaque(const SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        if (std::any_of(row, row + argb->w, [](Uint32 p) { return (p >> 24) != 0xff; }))
            return false;
    }
    return true;
}

}  // namespace

DecodedImage::~DecodedImage() {
    if (pixels_) SDL_FreeSurface(pixels_);
}

DecodedImage& DecodedImage::operator=(DecodedImage&& other) noexcept {
    if (this != &other) {
        if (pixels_) SDL_FreeSurface(pixels_);
        pixels_ = std::exchange(other.pixels_, nullptr);
        opaque_ = other.opaque_;
        shrink_ = other.shrink_;
    }
    return *this;
}

void DecodedImage::shrinkTo(float shrink) {
    if (!pixels_ || shrink >= shrink_) return;
    const float by = shrink / shrink_;
    const int w = std::max(1, static_cast<int>(std::lround(pixels_->w * by)));
    const int h = std::max(1, static_cast<int>(std::lround(pixels_->h * by)));
    SDL_Surface* smaller = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, pixels_->format->format);
    if (!smaller || SDL_SoftStretchLinear(pixels_, nullptr, smaller, nullptr) != 0) {
        // Kept at the size it has: the window then shrinks it as it draws it.
        if (smaller) SDL_FreeSurface(smaller);
        return;
    }
    SDL_FreeSurface(pixels_);
    pixels_ = smaller;
    shrink_ = shrink;
}

DecodedImage decodeImage(const std::string& path, float shrink) {
    SDL_Surface* file = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!file) return {};
    // Converted once here, so that making a texture of it is a plain copy.
    const bool mayBeTranslucent = SDL_ISPIXELFORMAT_ALPHA(file->format->format) ||
                                  SDL_ISPIXELFORMAT_INDEXED(file->format->format) ||
                                  SDL_HasColorKey(file);
    DecodedImage decoded(file, false);
    // Shrunk before the conversion copies it where the file's pixels can be blended as they
    // are, so that a large picture is never held twice at its full size.
    if (file->format->BytesPerPixel == 4 && !SDL_HasColorKey(file)) decoded.shrinkTo(shrink);
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(
        decoded.pixels(), mayBeTranslucent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0);
    const float shrunk = decoded.shrink();
    decoded = {};
    if (!pixels) return {};
    DecodedImage image(pixels, !mayBeTranslucent || allOpaque(pixels), shrunk);
    image.shrinkTo(shrink);
    return image;
}

ImageDecoder::ImageDecoder() {
    // Once here, before any thread decodes: the loader's own start-up is not thread-safe.
    IMG_Init(IMG_INIT_PNG);
    worker_ = std::thread(&ImageDecoder::work, this);
}

ImageDecoder::~ImageDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void ImageDecoder::request(const std::string& name, float shrink) {
    Job job{name, resourcePath(name), shrink};
    {
        std::lock_guard lock(mutex_);
        const bool known = name == inHand_ || decoded_.count(name) != 0 ||
                           std::any_of(queue_.begin(), queue_.end(),
                                       [&name](const Job& queued) { return queued.name == name; });
        if (known) return;
        queue_.push_back(std::move(job));
    }
    changed_.notify_all();
}

DecodedImage ImageDecoder::take(const std::string& name, float shrink) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return name != inHand_; });
    if (auto done = decoded_.find(name); done != decoded_.end()) {
        DecodedImage image = std::move(done->second);
        decoded_.erase(done);
        lock.unlock();
        // Asked for before the size it is shown at was known.
        image.shrinkTo(shrink);
        if (image.shrink() >= shrink) return image;
    } else {
        // Not started: decoding it here beats waiting behind the rest of the queue.
        std::erase_if(queue_, [&name](const Job& queued) { return queued.name == name; });
        lock.unlock();
    }
    return decodeImage(resourcePath(name), shrink);
}

void ImageDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        inHand_ = job.name;
        lock.unlock();
        DecodedImage image = decodeImage(job.path, job.shrink);
        lock.lock();
        decoded_[job.name] = std::move(image);
        inHand_.reset();
        changed_.notify_all();
    }
}

}  // namespace engine::sdl
