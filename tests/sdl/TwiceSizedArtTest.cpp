// Pictures shown larger than their design size come from the twice-sized art, drawn at the
// picture's design size (atlas cells included); the default window never loads that art; and
// enlarged or shrunk copies are smoothed in the window, while headless pictures stay exact.
#include <SDL.h>

#include "OffscreenFixture.h"
#include "engine/core/Letterbox.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/ui/TextAtlas.h"

namespace engine::sdl::test {
namespace {

constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kYellow{255, 255, 0};

TEST(ArtDensity, OnlyWindowsShowingTheDesignLargerTakeTheTwiceSizedArt) {
    const struct {
        const char* name;
        Size drawable;
        int density;
    } cases[] = {
        {"the default window", {405, 720}, 1},
        {"the minimum window", {270, 480}, 1},
        {"the design size", {720, 1280}, 1},
        {"a wide window, letterboxed", {1000, 600}, 1},
        {"a tall window", {1080, 1920}, 2},
        {"the default window on a 2x screen", {810, 1440}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(artDensityFor(Letterbox::fit({720, 1280}, c.drawable).scale), c.density);
    }
}

// The design shown at 1.5 times its size, as in a 1080 x 1920 window.
class EnlargedOffscreenTest : public OffscreenTest {
  protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // Twice as many pixels, in other colours, so the picture drawn tells which file it is.
        writeImage("2x/res/halves.png", 80, 40, 0xff00ff00, 0xffffff00);
    }
    int width() const override { return 1080; }
    int height() const override { return 1920; }

    // The output pixel at (x, y), origin top-left.
    Color4B pixel(int x, int y) const {
        SDL_Surface* s = target->surface();
        const Uint32 argb = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
    }
    // Pixels of row y between x0 and x1 that are neither of the picture's two colours.
    int blended(int y, int x0, int x1, Color3B a, Color3B b) const {
        int count = 0;
        for (int x = x0; x < x1; ++x) count += !near(pixel(x, y), a, 8) && !near(pixel(x, y), b, 8);
        return count;
    }
};

TEST_F(EnlargedOffscreenTest, TwiceSizedArtIsDrawnAtTheDesignSizeWithItsAtlasCells) {
    Sprite* halves = Sprite::create("res/halves.png");
    halves->setPosition(200, 300);  // 40 x 20 design: output x 270..330, y 1455..1485
    tree->addChild(halves);
    Sprite* single = Sprite::create("res/red.png");  // painted once: no twice-sized copy
    single->setPosition(500, 300);
    tree->addChild(single);
    // The second 20 x 20 cell of the map: its right half.
    TextAtlas* atlas = TextAtlas::create("1", "res/halves.png", 20, 20, '0');
    atlas->setPosition({200, 600});  // output x 285..315, y 1005..1035
    tree->addChild(atlas);
    const struct {
        int density;
        Color3B left, right;
    } cases[] = {{2, kGreen, kYellow}, {1, kRed, kBlue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density);
        target->textures().setShownScale(static_cast<float>(c.density));
        EXPECT_EQ(target->textures().size(), 0u) << "the other density's textures are freed";
        draw();
        EXPECT_TRUE(near(pixel(272, 1470), c.left)) << describe(pixel(272, 1470));
        EXPECT_TRUE(near(pixel(328, 1470), c.right)) << describe(pixel(328, 1470));
        EXPECT_TRUE(near(pixel(267, 1470), kBlack)) << "wider than its design size";
        EXPECT_TRUE(near(pixel(333, 1470), kBlack)) << "wider than its design size";
        EXPECT_TRUE(near(pixel(300, 1452), kBlack)) << "taller than its design size";
        EXPECT_TRUE(near(pixel(287, 1020), c.right)) << describe(pixel(287, 1020));
        EXPECT_TRUE(near(pixel(313, 1020), c.right)) << describe(pixel(313, 1020));
        EXPECT_TRUE(near(pixel(750, 1470), kRed)) << describe(pixel(750, 1470));
    }
}

TEST_F(EnlargedOffscreenTest, EnlargedCopiesAreSmoothedInTheWindowAndExactHeadless) {
    Sprite* halves = Sprite::create("res/halves.png");
    halves->setPosition(200, 300);
    tree->addChild(halves);
    // Headless pictures keep nearest sampling: the same bytes on every machine.
    draw();
    EXPECT_EQ(blended(1470, 272, 328, kRed, kBlue), 0);
    // The window's: the red-blue edge passes through blends instead of a block step.
    target->painter().setScaling(Scaling::Smooth);
    draw();
    EXPECT_GE(blended(1470, 272, 328, kRed, kBlue), 1);
    EXPECT_TRUE(near(pixel(280, 1470), kRed));
    EXPECT_TRUE(near(pixel(320, 1470), kBlue));
}

// The window as the game opens it: its size picks the art, and its copies are smoothed.
TEST_F(EnlargedOffscreenTest, TheWindowTakesTheArtOfItsScaleAndSmoothsWhatItResizes) {
    auto host = openDummyWindow();
    ASSERT_TRUE(host);
    Scene* scene = Scene::create();
    Sprite* halves = Sprite::create("res/halves.png");
    halves->setScale(3);            // 120 x 60 design points
    halves->setPosition(360, 640);  // x 300..420
    scene->addChild(halves);
    Director::getInstance()->runWithScene(scene);
    const struct {
        int width, height;
        Color3B left, right;
    } cases[] = {{1080, 1920, kGreen, kYellow}, {405, 720, kRed, kBlue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        SDL_SetWindowSize(host->window(), c.width, c.height);
        SDL_Event resized{};
        resized.type = SDL_WINDOWEVENT;
        resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        host->handleEvent(resized);
        ASSERT_TRUE(host->runFrame(1.0f / 60));
        SDL_Surface* shown = SDL_GetWindowSurface(host->window());
        ASSERT_TRUE(shown);
        const float s = static_cast<float>(c.width) / 720;
        const int y = static_cast<int>(640 * s);
        const auto at = [&](float designX) {
            const Uint32 xrgb = static_cast<const Uint32*>(
                shown->pixels)[y * (shown->pitch / 4) + static_cast<int>(designX * s)];
            return Color4B{Uint8(xrgb >> 16), Uint8(xrgb >> 8), Uint8(xrgb), 255};
        };
        EXPECT_TRUE(near(at(310), c.left)) << describe(at(310));
        EXPECT_TRUE(near(at(410), c.right)) << describe(at(410));
        int blends = 0;
        for (float x = 310; x < 410; x += 1 / s)
            blends += !near(at(x), c.left, 8) && !near(at(x), c.right, 8);
        EXPECT_GE(blends, 1) << "the edge between the halves is a block step";
    }
}

}  // namespace
}  // namespace engine::sdl::test
