// A widget showing one image, swappable at run time.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
  public:
    ENGINE_CREATE_FUNC(ImageView)
    static ImageView* create(const std::string& image);
    bool init() override;

    // The size follows the image until a size is set.
    void loadTexture(const std::string& image);
    const std::string& getTexture() const { return image_; }

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

  protected:
    ImageView() = default;

  private:
    std::string image_;
};

}  // namespace engine
