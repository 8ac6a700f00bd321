// One drawing call of a frame on the page's canvas, kept so the next frame can be compared with
// it: a picture, a fill or a text, with everything that decides its pixels and the canvas
// pixels it may touch.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DamageRegion.h"
#include "engine/core/Transform.h"
#include "engine/core/Types.h"

namespace engine::web {

struct CanvasCall {
    enum class Kind : uint8_t { Image, Fill, Text };
    Kind kind = Kind::Fill;
    // Design space to canvas pixels, the node's world transform included.
    Transform m;
    Color3B color;
    float alpha = 1;
    // Images: the source rect (empty: the whole picture); fills: unused.
    Rect source;
    // Images and fills: the node-space size; texts: the box laid out in.
    Size size;
    int image = -1;
    bool flip = false;
    std::string text, family;
    int points = 0, hAlign = 0, vAlign = 0, wrap = 0;
    // The clip in force, in canvas pixels; an empty width means none.
    PixelRect clip;
    // Every canvas pixel the call may touch lies inside; not part of the comparison.
    PixelRect bounds;

    bool sameDrawing(const CanvasCall& other) const;
    // Hands the call to the page's canvas.
    void draw() const;
};

// The whole pixels a rect of canvas space touches, a pixel of smoothing added around it.
PixelRect pixelsTouched(const Rect& canvasRect);

}  // namespace engine::web
