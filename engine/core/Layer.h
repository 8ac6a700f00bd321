// Layers: full-screen containers placed by their corner (Layer), and filled with one colour
// (LayerColor). Touches reach layers only through listeners added to the dispatcher.
#pragma once

#include "engine/core/Node.h"

namespace engine {

class Layer : public Node {
  public:
    ENGINE_CREATE_FUNC(Layer)
    // Takes the design size; placed by its corner, turned and scaled about its centre.
    bool init() override;
    // A layer that filled the screen goes on filling it.
    void onDesignSizeChanged(Size from, Size to) override;

  protected:
    Layer() = default;
};

class LayerColor : public Layer {
  public:
    ENGINE_CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    // Transparent black of the design size.
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const Transform& world, uint8_t opacity) override;

  protected:
    LayerColor() = default;
};

}  // namespace engine
