// The quit box: its answers and its picture.
#include "engine/ui/QuitPrompt.h"

#include "engine/core/Transform.h"
#include "engine/event/KeyCodes.h"
#include "engine/i18n/Translate.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {

constexpr Size kBox{520, 240};
constexpr Color4B kDim{0, 0, 0, 160};
constexpr Color4B kEdge{214, 170, 80, 255};
constexpr Color4B kPanel{250, 244, 230, 255};
constexpr Color3B kInk{60, 40, 20};
constexpr Color3B kHintInk{110, 90, 70};
constexpr float kEdgeWidth = 4;
constexpr const char* kFont = "fonts/DejaVuSans-Bold.ttf";
constexpr const char* kHintFont = "fonts/DejaVuSans.ttf";

QuitPrompt::Line line(const std::string& message, const char* font, float size, Rect area,
                      Color3B color) {
    std::string text = tr(message);
    const float fits = fittingFontSizeInBox(text, font, size, area.size);
    return {std::move(text), font, size, fits, area, color};
}

}  // namespace

QuitPrompt::Answer QuitPrompt::onKey(int code) const {
    if (code == key::Enter) return Answer::Quit;
    if (code == key::Escape || code == kKeyCodeBack) return Answer::Stay;
    return Answer::Undecided;
}

QuitPrompt::Answer QuitPrompt::onClick(std::optional<Vec2> at, Size design) const {
    return at && box(design).containsPoint(*at) ? Answer::Quit : Answer::Stay;
}

Rect QuitPrompt::box(Size design) const {
    return {(design.width - kBox.width) / 2, (design.height - kBox.height) / 2, kBox.width,
            kBox.height};
}

void QuitPrompt::draw(Renderer& r, Size design) const {
    if (!open_) return;
    r.fillRect(design, kDim, Transform::identity());
    const Rect b = box(design);
    r.fillRect({b.size.width + 2 * kEdgeWidth, b.size.height + 2 * kEdgeWidth}, kEdge,
               Transform::translation(b.origin.x - kEdgeWidth, b.origin.y - kEdgeWidth));
    r.fillRect(b.size, kPanel, Transform::translation(b.origin.x, b.origin.y));
    for (const Line& l : lines(design)) {
        TextDraw text;
        text.text = l.text;
        text.font = l.font;
        text.fontSize = l.fontSize;
        text.area = l.area.size;
        text.color = l.color;
        r.drawText(text, Transform::translation(l.area.origin.x, l.area.origin.y));
    }
}

std::vector<QuitPrompt::Line> QuitPrompt::lines(Size design) const {
    const Rect b = box(design);
    return {line(question_, kFont, 40, {b.origin.x, b.origin.y + 130, b.size.width, 80}, kInk),
            line(hint_, kHintFont, 22, {b.origin.x, b.origin.y + 40, b.size.width, 50}, kHintInk)};
}

}  // namespace engine
