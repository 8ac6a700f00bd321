// Comparing two canvas calls, and handing one to the page.
#include "engine/backend/web/CanvasCall.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, kl_image, (int id, float sx, float sy, float sw, float sh, float w, float h, int flip,
                       float a, float b, float c, float d, float e, float f,
                       int r, int g, int bl, float alpha), {
    EngineCanvas.image(id, sx, sy, sw, sh, w, h, flip, a, b, c, d, e, f, r, g, bl, alpha);
});
EM_JS(void, kl_fill, (float w, float h, float a, float b, float c, float d, float e, float f,
                      int r, int g, int bl, float alpha), {
    EngineCanvas.fill(w, h, a, b, c, d, e, f, r, g, bl, alpha);
});
EM_JS(void, kl_text, (const char* text, const char* family, int px, float boxW, float boxH,
                      int hAlign, int vAlign, int wrap, float a, float b, float c, float d,
                      float e, float f, int r, int g, int bl, float alpha), {
    EngineCanvas.text(UTF8ToString(text), UTF8ToString(family), px, boxW, boxH, hAlign, vAlign, wrap,
                  a, b, c, d, e, f, r, g, bl, alpha);
});
EM_JS(void, kl_push_clip, (int x, int y, int w, int h), { EngineCanvas.pushClip(x, y, w, h); });
EM_JS(void, kl_pop_clip, (), { EngineCanvas.popClip(); });
// clang-format on

bool same(const Rect& a, const Rect& b) {
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
           a.size.height == b.size.height;
}

bool same(const Size& a, const Size& b) {
    return a.width == b.width && a.height == b.height;
}

}  // namespace

bool CanvasCall::sameDrawing(const CanvasCall& o) const {
    if (kind != o.kind || !(m == o.m) || !(color == o.color) || alpha != o.alpha ||
        !same(size, o.size) || !(clip == o.clip))
        return false;
    switch (kind) {
        case Kind::Image:
            return image == o.image && flip == o.flip && same(source, o.source);
        case Kind::Fill:
            return true;
        case Kind::Text:
            return text == o.text && family == o.family && points == o.points &&
                   hAlign == o.hAlign && vAlign == o.vAlign && wrap == o.wrap;
    }
    return false;
}

void CanvasCall::draw() const {
    if (clip.w > 0) kl_push_clip(clip.x, clip.y, clip.w, clip.h);
    switch (kind) {
        case Kind::Image:
            kl_image(image, source.origin.x, source.origin.y, source.size.width, source.size.height,
                     size.width, size.height, flip ? 1 : 0, m.a, m.b, m.c, m.d, m.tx, m.ty, color.r,
                     color.g, color.b, alpha);
            break;
        case Kind::Fill:
            kl_fill(size.width, size.height, m.a, m.b, m.c, m.d, m.tx, m.ty, color.r, color.g,
                    color.b, alpha);
            break;
        case Kind::Text:
            kl_text(text.c_str(), family.c_str(), points, size.width, size.height, hAlign, vAlign,
                    wrap, m.a, m.b, m.c, m.d, m.tx, m.ty, color.r, color.g, color.b, alpha);
            break;
    }
    if (clip.w > 0) kl_pop_clip();
}

PixelRect pixelsTouched(const Rect& r) {
    // Far outside any canvas is as good as its edge, and stays a whole number.
    const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    const int x0 = whole(std::floor(r.getMinX())) - 1;
    const int y0 = whole(std::floor(r.getMinY())) - 1;
    const int x1 = whole(std::ceil(r.getMaxX())) + 1;
    const int y1 = whole(std::ceil(r.getMaxY())) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::web
