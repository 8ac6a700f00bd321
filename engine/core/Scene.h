// The root of a node tree the Director runs; its size is the design size, also once turned.
#pragma once

#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
  public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;
    void onDesignSizeChanged(Size from, Size to) override;

  protected:
    Scene() = default;
};

}  // namespace engine
