// The keyboard's focus as the player sees it: a frame of a dark, a bright and a dark band round
// a card or a button, so it stands out on the dark cloth, on a white card and on a cream panel
// alike.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Types.h"

class FocusRing : public engine::Node {
  public:
    // The three bands together, and the room left between the ring and what it frames.
    static constexpr float WIDTH = 8;
    static constexpr float GAP = 3;

    ENGINE_CREATE_FUNC(FocusRing)
    // Frames a box of `size` centred on the ring's position.
    void frame(engine::Size size);
    engine::Size framed() const { return framed_; }

  protected:
    FocusRing() = default;

  private:
    engine::Size framed_;
};
