// Renderer calls the widgets make: clip rects for list and page views, text drawn and tinted in
// its box and rendered again only when its string changes.
#include <string>

#include "OffscreenFixture.h"

namespace engine::sdl::test {
namespace {

constexpr Color4B kFill{0, 0, 255, 255};

class RendererCallsTest : public OffscreenTest {
  protected:
    void fillAll() { painter().fillRect({720, 1280}, kFill, Transform::identity()); }
    SdlRenderer& painter() { return target->painter(); }
};

TEST_F(RendererCallsTest, ClipsLimitDrawingAndNestedClipsIntersect) {
    struct Probe {
        Vec2 point;
        bool filled;
    };
    struct Case {
        const char* name;
        std::vector<Rect> clips;
        int pops;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"one clip",
         {{100, 100, 50, 50}},
         0,
         {{{101, 101}, true}, {{149, 149}, true}, {{99, 120}, false}, {{120, 151}, false}}},
        {"nested clips keep the overlap",
         {{100, 100, 50, 50}, {130, 130, 100, 100}},
         0,
         {{{140, 140}, true}, {{110, 110}, false}, {{160, 160}, false}}},
        {"disjoint nested clips draw nothing",
         {{100, 100, 50, 50}, {300, 300, 50, 50}},
         0,
         {{{120, 120}, false}, {{320, 320}, false}}},
        {"popping the inner clip restores the outer",
         {{100, 100, 50, 50}, {300, 300, 50, 50}},
         1,
         {{{120, 120}, true}, {{320, 320}, false}}},
        {"popping every clip draws everywhere", {{100, 100, 50, 50}}, 1, {{{500, 900}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        painter().beginFrame({0, 0, 0, 255});
        for (const Rect& r : c.clips) painter().pushClip(r);
        for (int i = 0; i < c.pops; ++i) painter().popClip();
        fillAll();
        painter().endFrame();
        for (const Probe& p : c.probes) {
            EXPECT_EQ(near(at(p.point.x, p.point.y), {0, 0, 255}), p.filled)
                << "at " << p.point.x << "," << p.point.y;
        }
    }
}

TEST_F(RendererCallsTest, NewFrameForgetsClipsLeftOpen) {
    painter().beginFrame({0, 0, 0, 255});
    painter().pushClip({0, 0, 10, 10});
    painter().beginFrame({0, 0, 0, 255});
    fillAll();
    EXPECT_TRUE(near(at(500, 500), {0, 0, 255}));
}

// Counts the lit pixels inside and outside a design rect.
struct Lit {
    int inside = 0;
    int outside = 0;
};

TEST_F(RendererCallsTest, TextIsDrawnTintedInsideItsBox) {
    TextDraw text;
    text.text = "Score 120";
    text.fontSize = 40;
    text.area = {400, 100};
    text.color = {255, 0, 0};
    painter().beginFrame({0, 0, 0, 255});
    painter().drawText(text, Transform::translation(100, 200));
    painter().endFrame();
    Lit lit;
    bool anyGreen = false;
    for (int y = 150; y < 350; ++y) {
        for (int x = 50; x < 550; ++x) {
            const Color4B c = at(static_cast<float>(x), static_cast<float>(y));
            if (c.r > 128)
                (x >= 100 && x < 500 && y >= 200 && y < 300 ? lit.inside : lit.outside)++;
            anyGreen = anyGreen || c.g > 0;
        }
    }
    EXPECT_GT(lit.inside, 200);
    EXPECT_EQ(lit.outside, 0);
    EXPECT_FALSE(anyGreen);
}

TEST_F(RendererCallsTest, TextIsRenderedOnceAndChangedStringsDoNotPileUp) {
    TextDraw text;
    text.fontSize = 30;
    text.area = {200, 50};
    text.text = "00:00";
    for (int frame = 0; frame < 3; ++frame) {
        painter().beginFrame({0, 0, 0, 255});
        painter().drawText(text, Transform::identity());
        painter().endFrame();
    }
    EXPECT_EQ(painter().texts().size(), 1u);
    // A clock label changing every frame: old strings go once unused for a while.
    for (int second = 0; second < 1000; ++second) {
        const std::string label = std::to_string(second);
        text.text = label;
        painter().beginFrame({0, 0, 0, 255});
        painter().drawText(text, Transform::identity());
        painter().endFrame();
    }
    EXPECT_LT(painter().texts().size(), 200u);
}

}  // namespace
}  // namespace engine::sdl::test
