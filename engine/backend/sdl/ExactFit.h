// The exact-fit mapping between the design space (origin bottom-left, y up) and a window or
// surface (origin top-left, y down): each axis stretched on its own, no borders, no cropping.
#pragma once

#include "engine/core/Types.h"

namespace engine::sdl {

struct ExactFit {
    Size design;
    Size output;

    float scaleX() const { return design.width > 0 ? output.width / design.width : 1.0f; }
    float scaleY() const { return design.height > 0 ? output.height / design.height : 1.0f; }

    // A window position (mouse coordinates) as a design point.
    Vec2 toDesign(float windowX, float windowY) const {
        return {windowX / scaleX(), (output.height - windowY) / scaleY()};
    }
    // A design point as an output position, before any scaling the renderer applies.
    Vec2 toOutput(Vec2 designPoint) const {
        return {designPoint.x * scaleX(), output.height - designPoint.y * scaleY()};
    }
};

}  // namespace engine::sdl
