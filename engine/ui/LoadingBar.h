// A progress bar: the part of its image that the percentage covers, from the left or the right.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class LoadingBar : public Widget {
  public:
    enum class Direction { LEFT, RIGHT };

    ENGINE_CREATE_FUNC(LoadingBar)
    static LoadingBar* create(const std::string& image, float percent = 0);
    bool init() override;

    void loadTexture(const std::string& image);
    const std::string& getTexture() const { return image_; }
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

  protected:
    LoadingBar() = default;

  private:
    std::string image_;
    float percent_ = 100;
    Direction direction_ = Direction::LEFT;
};

}  // namespace engine
