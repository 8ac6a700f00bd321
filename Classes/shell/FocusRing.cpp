// The ring's bands, each four bars round the box.
#include "shell/FocusRing.h"

#include "engine/core/Layer.h"

namespace {

constexpr engine::Color4B DARK{24, 26, 32, 255};
constexpr engine::Color4B BRIGHT{255, 204, 0, 255};
constexpr float DARK_WIDTH = 2;
constexpr float BRIGHT_WIDTH = FocusRing::WIDTH - 2 * DARK_WIDTH;

// Four bars of `width` whose inner edges lie `halfW` and `halfH` from the centre.
void addBand(engine::Node* ring, float halfW, float halfH, float width, engine::Color4B color) {
    const float outerW = 2 * (halfW + width);
    const engine::Rect bars[] = {{-halfW - width, halfH, outerW, width},
                                 {-halfW - width, -halfH - width, outerW, width},
                                 {-halfW - width, -halfH, width, 2 * halfH},
                                 {halfW, -halfH, width, 2 * halfH}};
    for (const engine::Rect& bar : bars) {
        auto* edge = engine::LayerColor::create(color, bar.size.width, bar.size.height);
        edge->setPosition(bar.origin);
        ring->addChild(edge);
    }
}

}  // namespace

void FocusRing::frame(engine::Size size) {
    if (size == framed_ && !getChildren().empty()) return;
    framed_ = size;
    removeAllChildren();
    float halfW = size.width / 2 + GAP;
    float halfH = size.height / 2 + GAP;
    addBand(this, halfW, halfH, DARK_WIDTH, DARK);
    halfW += DARK_WIDTH;
    halfH += DARK_WIDTH;
    addBand(this, halfW, halfH, BRIGHT_WIDTH, BRIGHT);
    halfW += BRIGHT_WIDTH;
    halfH += BRIGHT_WIDTH;
    addBand(this, halfW, halfH, DARK_WIDTH, DARK);
}
