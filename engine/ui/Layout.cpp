// Panels: background colour, then the background image, under the children.
#include "engine/ui/Layout.h"

namespace engine {

void Layout::setBackgroundImage(const std::string& image) {
    image_ = image;
    markDirty();
}

void Layout::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    Widget::draw(renderer, world, opacity);
    drawImage(renderer, image_, world, opacity, shownColor());
}

}  // namespace engine
