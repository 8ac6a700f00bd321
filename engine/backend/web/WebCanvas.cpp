// Node drawing calls kept as a frame's list, compared with the last frame's, and the rects that
// differ painted again on the page's Canvas 2D context.
#include "engine/backend/web/WebCanvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/backend/web/WebImages.h"
#include "engine/core/FileUtils.h"
#include "engine/ui/TextMetrics.h"

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, kl_begin_area, (int x, int y, int w, int h, int r, int g, int b), {
    EngineCanvas.beginArea(x, y, w, h, r, g, b);
});
EM_JS(void, kl_end_area, (), { EngineCanvas.endArea(); });
EM_JS(void, kl_measure, (const char* text, const char* family, int px, float* out), {
    var size = EngineCanvas.measure(UTF8ToString(text), UTF8ToString(family), px);
    HEAPF32[out >> 2] = size[0];
    HEAPF32[(out >> 2) + 1] = size[1];
});
// clang-format on

constexpr const char* kDefaultFamily = "DejaVuSans";

// Point sizes are whole, as the desktop's TrueType fonts take them.
int pointsOf(float fontSize) {
    return std::max(1, static_cast<int>(std::lround(fontSize)));
}

Size measureLine(std::string_view text, std::string_view font, int points) {
    const std::string line(text);
    const std::string family = WebCanvas::familyOf(font);
    float size[2] = {0, 0};
    kl_measure(line.c_str(), family.c_str(), points, size);
    return {size[0], size[1]};
}

// Where in its box (node space) a text block may reach: as wide as its widest line (or the
// wrap width) and as high as its lines, placed by its alignments as the page places it. A
// wrapped paragraph is taken to need two lines per wrap width it spans, more than the page's
// greedy wrapping ever makes.
Rect textExtent(const TextDraw& text, int points, int wrap) {
    float widest = 0;
    float lineHeight = 0;
    int lines = 0;
    std::string_view rest = text.text;
    for (;;) {
        const size_t end = rest.find('\n');
        const Size line = measureLine(rest.substr(0, end), text.font, points);
        widest = std::max(widest, line.width);
        lineHeight = std::max(lineHeight, line.height);
        lines += wrap > 0 ? 2 * static_cast<int>(std::ceil(line.width / wrap)) + 1 : 1;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    const float width = wrap > 0 ? std::max(static_cast<float>(wrap), widest) : widest;
    const float height = lineHeight * static_cast<float>(lines);
    const Size box = text.area;
    const float x = text.hAlign < 0   ? 0
                    : text.hAlign > 0 ? box.width - width
                                      : (box.width - width) / 2;
    const float y = text.vAlign < 0   ? 0
                    : text.vAlign > 0 ? box.height - height
                                      : (box.height - height) / 2;
    return {std::min(x, 0.0f), std::min(y, 0.0f), std::max(width, box.width) + std::abs(x),
            std::max(height, box.height) + std::abs(y)};
}

bool intersects(const PixelRect& a, const PixelRect& b) {
    PixelRect common;
    return damage::intersect(a, b, common);
}

}  // namespace

std::string WebCanvas::familyOf(std::string_view font) {
    // Labels name a handful of fonts; each is looked up once.
    static std::unordered_map<std::string, std::string> families;
    const std::string name(font);
    auto found = families.find(name);
    if (found != families.end()) return found->second;
    std::string family = kDefaultFamily;
    if (!name.empty() && !FileUtils::getInstance().fullPathForFilename(name).empty()) {
        const size_t slash = name.rfind('/');
        const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
        family = file.substr(0, file.rfind('.'));
    }
    return families.emplace(name, family).first->second;
}

void WebCanvas::installTextMeasure() {
    setTextMeasure([](std::string_view text, std::string_view font, float fontSize) {
        return measureLine(text, font, pointsOf(fontSize));
    });
}

void WebCanvas::setOutput(Size canvasPixels, Size design) {
    box_ = Letterbox::fit(design, canvasPixels);
    toCanvas_ = box_.designToDrawable();
    pixels_ = canvasPixels;
    // A canvas given a new size has forgotten its picture.
    whole_ = true;
}

PixelRect WebCanvas::screen() const {
    return {0, 0, static_cast<int>(pixels_.width), static_cast<int>(pixels_.height)};
}

void WebCanvas::beginFrame(Color4B clearColor) {
    if (!(clearColor == clear_)) whole_ = true;
    clear_ = clearColor;
    frame_.clear();
    clips_.clear();
}

void WebCanvas::record(CanvasCall call, const Rect& canvasBounds) {
    call.bounds = pixelsTouched(canvasBounds);
    if (!clips_.empty()) {
        call.clip = clips_.back();
        if (!damage::intersect(call.bounds, call.clip, call.bounds)) return;
    }
    if (!intersects(call.bounds, screen())) return;
    frame_.push_back(std::move(call));
}

void WebCanvas::endFrame() {
    const PixelRect all = screen();
    const std::vector<PixelRect> damage =
        whole_ ? std::vector<PixelRect>{all} : damage::between(shown_, frame_, all);
    whole_ = false;
    for (const PixelRect& area : damage) paint(frame_, area);
    shown_.swap(frame_);
}

void WebCanvas::paint(const std::vector<CanvasCall>& calls, const PixelRect& area) const {
    kl_begin_area(area.x, area.y, area.w, area.h, clear_.r, clear_.g, clear_.b);
    for (const CanvasCall& call : calls) {
        if (intersects(call.bounds, area)) call.draw();
    }
    kl_end_area();
}

void WebCanvas::repaintWhole() const {
    paint(shown_, screen());
}

void WebCanvas::drawTexture(const TextureDraw& draw, const Transform& world) {
    if (draw.opacity == 0 || draw.size.width == 0 || draw.size.height == 0) return;
    const std::optional<WebImages::Ready> image =
        WebImages::getInstance().ready(std::string(draw.name));
    if (!image) return;
    // The twice-sized art has twice the pixels in every part of a picture.
    const float d = static_cast<float>(image->density);
    const Rect& s = draw.source;
    CanvasCall call;
    call.kind = CanvasCall::Kind::Image;
    call.m = toCanvas_ * world;
    call.image = image->id;
    call.source = {s.origin.x * d, s.origin.y * d, s.size.width * d, s.size.height * d};
    call.size = draw.size;
    call.flip = draw.flipX;
    call.color = draw.color;
    call.alpha = static_cast<float>(draw.opacity) / 255.0f;
    const Rect node{0, 0, draw.size.width, draw.size.height};
    record(std::move(call), (toCanvas_ * world).applyToRect(node));
}

void WebCanvas::fillRect(Size size, Color4B color, const Transform& world) {
    if (color.a == 0 || size.width <= 0 || size.height <= 0) return;
    CanvasCall call;
    call.kind = CanvasCall::Kind::Fill;
    call.m = toCanvas_ * world;
    call.size = size;
    call.color = {color.r, color.g, color.b};
    call.alpha = static_cast<float>(color.a) / 255.0f;
    record(std::move(call), (toCanvas_ * world).applyToRect({0, 0, size.width, size.height}));
}

void WebCanvas::drawText(const TextDraw& text, const Transform& world) {
    if (text.text.empty() || text.opacity == 0) return;
    const int points = pointsOf(text.fontSize);
    // Wrap only text that would not fit its box on one line; a box sized by the measure fits.
    const Size line = measureLine(text.text, text.font, points);
    const int wrap = text.area.width > 0 && line.width > text.area.width + 1
                         ? static_cast<int>(std::ceil(text.area.width))
                         : 0;
    CanvasCall call;
    call.kind = CanvasCall::Kind::Text;
    call.m = toCanvas_ * world;
    call.text = std::string(text.text);
    call.family = familyOf(text.font);
    call.points = points;
    call.size = text.area;
    call.hAlign = text.hAlign;
    call.vAlign = text.vAlign;
    call.wrap = wrap;
    call.color = text.color;
    call.alpha = static_cast<float>(text.opacity) / 255.0f;
    record(std::move(call), (toCanvas_ * world).applyToRect(textExtent(text, points, wrap)));
}

void WebCanvas::pushClip(const Rect& worldRect) {
    // Whole canvas pixels, as the desktop's clip rects are; nested clips intersect.
    const Rect out = toCanvas_.applyToRect(worldRect);
    const auto whole = [](float v) {
        return static_cast<int>(std::floor(std::clamp(v, -1e6f, 1e6f) + 0.5f));
    };
    const int x0 = whole(out.getMinX()), y0 = whole(out.getMinY());
    PixelRect clip{x0, y0, whole(out.getMaxX()) - x0, whole(out.getMaxY()) - y0};
    // A clip that lets nothing through is a pixel outside the canvas: an empty one means none.
    constexpr PixelRect kNothing{-1, -1, 1, 1};
    if (clip.w <= 0 || clip.h <= 0 ||
        (!clips_.empty() && !damage::intersect(clip, clips_.back(), clip)))
        clip = kNothing;
    clips_.push_back(clip);
}

void WebCanvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine::web
