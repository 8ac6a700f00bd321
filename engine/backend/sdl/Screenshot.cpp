// One process-wide offscreen surface, made on the first picture and kept with its textures.
#include "engine/backend/sdl/Screenshot.h"

#include <cmath>
#include <memory>

#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/core/Director.h"

namespace engine::sdl {

bool renderToPng(Node& root, const std::string& path) {
    const Size design = Director::getInstance()->getWinSize();
    const int width = static_cast<int>(std::lround(design.width));
    const int height = static_cast<int>(std::lround(design.height));
    static std::unique_ptr<OffscreenTarget> target;
    if (!target || target->width() != width || target->height() != height) {
        target = OffscreenTarget::create(width, height);
    }
    if (!target) return false;
    target->draw(root);
    return target->savePng(path);
}

}  // namespace engine::sdl
