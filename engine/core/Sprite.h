// An image node: the texture by resource name, its size from the image, colour, flip.
#pragma once

#include <string>

#include "engine/core/Node.h"

namespace engine {

class Sprite : public Node {
  public:
    ENGINE_CREATE_FUNC(Sprite)
    // A missing image logs a line and gives a sprite of size 0 that draws nothing.
    static Sprite* create(const std::string& textureName);

    bool init() override;
    bool initWithFile(const std::string& textureName);

    // Swaps the image; the content size follows it.
    void setTexture(const std::string& textureName);
    const std::string& getTextureName() const { return textureName_; }
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return flippedX_; }

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

  protected:
    Sprite() = default;

  private:
    std::string textureName_;
    bool hasImage_ = false;
    bool flippedX_ = false;
};

}  // namespace engine
