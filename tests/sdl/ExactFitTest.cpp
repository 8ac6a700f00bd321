// Window points to design points with each axis stretched on its own.
#include <gtest/gtest.h>

#include "engine/backend/sdl/ExactFit.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::sdl::ExactFit;

TEST(ExactFitTest, WindowPointsMapToDesignPointsWithFlippedY) {
    struct Case {
        const char* name;
        Size window;
        Vec2 windowPoint;
        Vec2 designPoint;
    };
    const Case cases[] = {
        {"default window, top-left corner", {405, 720}, {0, 0}, {0, 1280}},
        {"default window, bottom-right corner", {405, 720}, {405, 720}, {720, 0}},
        {"default window, centre", {405, 720}, {202.5f, 360}, {360, 640}},
        // A wide window stretches x more than y: no letterbox offsets.
        {"wide window keeps no borders", {1440, 1280}, {720, 320}, {360, 960}},
        {"design-sized window is the identity but for y", {720, 1280}, {100, 200}, {100, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExactFit fit{{720, 1280}, c.window};
        const Vec2 design = fit.toDesign(c.windowPoint.x, c.windowPoint.y);
        EXPECT_FLOAT_EQ(design.x, c.designPoint.x);
        EXPECT_FLOAT_EQ(design.y, c.designPoint.y);
        const Vec2 back = fit.toOutput(design);
        EXPECT_NEAR(back.x, c.windowPoint.x, 1e-3);
        EXPECT_NEAR(back.y, c.windowPoint.y, 1e-3);
    }
}

}  // namespace
