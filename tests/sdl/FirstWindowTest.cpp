// The first window of all, when none is remembered: the largest of the layout's proportions in
// 85% of the usable screen, never below the smallest window.
#include <gtest/gtest.h>

#include "engine/backend/sdl/WindowSetup.h"

namespace {

using engine::sdl::firstPlacementIn;

TEST(FirstWindow, TakesTheLayoutsProportionsInMostOfTheUsableScreen) {
    const engine::Size upright{720, 1280};
    const struct {
        const char* name;
        SDL_Rect usable;
        engine::Size design;
        int width, height;
    } cases[] = {
        {"a 1080p desktop under its panel", {0, 0, 1920, 1040}, upright, 497, 884},
        {"a 1280 x 1024 screen", {0, 0, 1280, 1024}, upright, 489, 870},
        {"a 4k screen", {0, 0, 3840, 2100}, upright, 1004, 1785},
        {"a landscape layout by the width", {0, 0, 1280, 1024}, {1280, 720}, 1088, 612},
        {"a screen narrower than the layout's proportions", {0, 0, 600, 1600}, upright, 510, 906},
        {"a tiny screen: the smallest window", {0, 0, 320, 240}, upright, 270, 270},
        {"a display that says nothing: the phone's size", {0, 0, 0, 0}, upright, 405, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::sdl::WindowPlacement first = firstPlacementIn(c.usable, c.design);
        EXPECT_EQ(first.width, c.width);
        EXPECT_EQ(first.height, c.height);
        EXPECT_FALSE(first.position) << "centred";
        EXPECT_FALSE(first.fullscreen);
    }
}

}  // namespace
