// A panel: a sized box with an optional colour background, an optional image and optional
// clipping of its children. It takes touches only when touch-enabled.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Layout : public Widget {
  public:
    ENGINE_CREATE_FUNC(Layout)

    void setBackgroundImage(const std::string& image);
    const std::string& getBackgroundImage() const { return image_; }

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

  protected:
    Layout() = default;

  private:
    std::string image_;
};

}  // namespace engine
