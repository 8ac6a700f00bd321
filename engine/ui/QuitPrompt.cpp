// The quit box: its answers and its picture.
#include "engine/ui/QuitPrompt.h"

#include "engine/core/Transform.h"
#include "engine/event/KeyCodes.h"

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
    TextDraw question;
    question.text = question_;
    question.font = kFont;
    question.fontSize = 40;
    question.area = {b.size.width, 80};
    question.color = kInk;
    r.drawText(question, Transform::translation(b.origin.x, b.origin.y + 130));
    TextDraw hint;
    hint.text = hint_;
    hint.font = "fonts/DejaVuSans.ttf";
    hint.fontSize = 22;
    hint.area = {b.size.width, 50};
    hint.color = kHintInk;
    r.drawText(hint, Transform::translation(b.origin.x, b.origin.y + 40));
}

}  // namespace engine
