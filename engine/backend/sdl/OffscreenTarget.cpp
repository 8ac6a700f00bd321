// The software-rendered picture surface.
#include "engine/backend/sdl/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine::sdl {

std::unique_ptr<OffscreenTarget> OffscreenTarget::create(int width, int height) {
    // No subsystem is needed for software drawing; SDL_Init(0) only sets up its bookkeeping.
    if (SDL_Init(0) != 0) {
        log("sdl: cannot start SDL (%s)", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget);
    target->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target->surface_) target->renderer_ = SDL_CreateSoftwareRenderer(target->surface_);
    if (!target->renderer_) {
        log("sdl: cannot make a %dx%d software renderer (%s)", width, height, SDL_GetError());
        return nullptr;
    }
    target->textures_ = std::make_unique<TextureCache>(target->renderer_);
    target->painter_ =
        std::make_unique<SdlRenderer>(target->renderer_, *target->textures_, target->fonts_);
    return target;
}

OffscreenTarget::~OffscreenTarget() {
    painter_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::draw(Node& root, Color4B clear) {
    painter_->setOutput({static_cast<float>(surface_->w), static_cast<float>(surface_->h)},
                        Director::getInstance()->getWinSize());
    painter_->beginFrame(clear);
    root.visit(*painter_, Transform::identity(), 255);
    painter_->endFrame();
}

int OffscreenTarget::width() const {
    return surface_->w;
}
int OffscreenTarget::height() const {
    return surface_->h;
}

bool OffscreenTarget::savePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        log("sdl: cannot write %s (%s)", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::sdl
