// Image views: the image drawn over the widget's size.
#include "engine/ui/ImageView.h"

namespace engine {

ImageView* ImageView::create(const std::string& image) {
    return createAutoreleased(new (std::nothrow) ImageView(), [&](ImageView& v) {
        if (!v.init()) return false;
        v.loadTexture(image);
        return true;
    });
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ImageView::loadTexture(const std::string& image) {
    image_ = image;
    fitImage(image);
    markDirty();
}

void ImageView::draw(Renderer& renderer, const Transform& world, uint8_t opacity) {
    Widget::draw(renderer, world, opacity);
    drawImage(renderer, image_, world, opacity, shownColor());
}

}  // namespace engine
