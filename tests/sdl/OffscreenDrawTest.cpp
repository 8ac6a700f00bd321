// The node tree drawn offscreen: placement by anchor, scale, turn and flip; what must leave no
// trace; cascading opacity and colour; colour layers; z-order; exact fit on other sizes.
#include <SDL_image.h>

#include <functional>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/core/Layer.h"
#include "engine/core/Sprite.h"

namespace engine::sdl::test {
namespace {

struct Probe {
    Vec2 point;
    Color3B color;
};

struct PlacementCase {
    const char* name;
    const char* image;
    std::function<void(Sprite&)> setup;
    std::vector<Probe> probes;
};

TEST_F(OffscreenTest, SpriteLandsWhereAnchorScaleTurnAndFlipPutIt) {
    const PlacementCase cases[] = {
        {"centred by default: 100 x 50 around (200, 300)",
         "res/red.png",
         [](Sprite& s) { s.setPosition(200, 300); },
         {{{151, 276}, kRed},
          {{249, 324}, kRed},
          {{149, 300}, kBlack},
          {{251, 300}, kBlack},
          {{200, 274}, kBlack},
          {{200, 326}, kBlack}}},
        {"anchor at the corner puts the corner on the position",
         "res/red.png",
         [](Sprite& s) {
             s.setAnchorPoint({0, 0});
             s.setPosition(10, 20);
         },
         {{{11, 21}, kRed}, {{109, 69}, kRed}, {{9, 21}, kBlack}, {{11, 71}, kBlack}}},
        {"scale grows about the anchor",
         "res/red.png",
         [](Sprite& s) {
             s.setPosition(360, 640);
             s.setScale(2);
         },
         {{{261, 591}, kRed}, {{459, 689}, kRed}, {{257, 640}, kBlack}, {{360, 692}, kBlack}}},
        {"a quarter turn stands the bar up",
         "res/red.png",
         [](Sprite& s) {
             s.setPosition(360, 640);
             s.setRotation(90);
         },
         {{{360, 685}, kRed}, {{380, 640}, kRed}, {{395, 640}, kBlack}, {{360, 695}, kBlack}}},
        {"unflipped: red left, blue right",
         "res/halves.png",
         [](Sprite& s) { s.setPosition(100, 100); },
         {{{85, 100}, kRed}, {{115, 100}, kBlue}}},
        {"flippedX mirrors",
         "res/halves.png",
         [](Sprite& s) {
             s.setPosition(100, 100);
             s.setFlippedX(true);
         },
         {{{85, 100}, kBlue}, {{115, 100}, kRed}}},
        {"negative x scale mirrors",
         "res/halves.png",
         [](Sprite& s) {
             s.setPosition(100, 100);
             s.setScaleX(-1);
         },
         {{{85, 100}, kBlue}, {{115, 100}, kRed}}},
        {"the back of an orbit turn mirrors",
         "res/halves.png",
         [](Sprite& s) {
             s.setPosition(100, 100);
             s.setViewScaleX(-1);
         },
         {{{85, 100}, kBlue}, {{115, 100}, kRed}}},
        {"half way through an orbit turn is half as wide",
         "res/halves.png",
         [](Sprite& s) {
             s.setPosition(100, 100);
             s.setViewScaleX(0.5f);
         },
         {{{85, 100}, kBlack}, {{95, 100}, kRed}, {{105, 100}, kBlue}, {{115, 100}, kBlack}}},
        {"a quarter turn brings the left end to the top",
         "res/halves.png",
         [](Sprite& s) {
             s.setPosition(100, 100);
             s.setRotation(90);
         },
         {{{100, 112}, kRed}, {{100, 88}, kBlue}}},
        {"a mirrored quarter turn brings the right end to the top",
         "res/halves.png",
         [](Sprite& s) {
             s.setPosition(100, 100);
             s.setRotation(90);
             s.setFlippedX(true);
         },
         {{{100, 112}, kBlue}, {{100, 88}, kRed}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        tree->removeAllChildren();
        Sprite* sprite = Sprite::create(c.image);
        c.setup(*sprite);
        tree->addChild(sprite);
        draw();
        for (const Probe& p : c.probes) {
            const Color4B got = at(p.point.x, p.point.y);
            EXPECT_TRUE(near(got, p.color))
                << "at " << p.point.x << "," << p.point.y << " got " << describe(got);
        }
    }
}

TEST_F(OffscreenTest, InvisibleOrFullyTransparentNodesLeaveNoTrace) {
    struct Case {
        const char* name;
        std::function<void(Node& parent, Sprite& sprite)> setup;
    };
    const Case cases[] = {
        {"hidden sprite", [](Node&, Sprite& s) { s.setVisible(false); }},
        {"sprite at opacity 0", [](Node&, Sprite& s) { s.setOpacity(0); }},
        {"hidden parent", [](Node& p, Sprite&) { p.setVisible(false); }},
        {"parent at opacity 0", [](Node& p, Sprite&) { p.setOpacity(0); }},
        {"sprite scaled to nothing", [](Node&, Sprite& s) { s.setScale(0); }},
        {"sprite far off the surface", [](Node&, Sprite& s) { s.setPosition(-5000, 9000); }},
        {"sprite of a missing image", [](Node&, Sprite& s) { s.setTexture("res/none.png"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree->removeAllChildren();
        Node* parent = Node::create();
        Sprite* sprite = Sprite::create("res/red.png");
        sprite->setPosition(200, 300);
        parent->addChild(sprite);
        tree->addChild(parent);
        c.setup(*parent, *sprite);
        draw();
        for (const Vec2 p : {Vec2{200, 300}, Vec2{151, 276}, Vec2{249, 324}}) {
            EXPECT_TRUE(near(at(p.x, p.y), kBlack)) << "at " << p.x << "," << p.y;
        }
    }
}

TEST_F(OffscreenTest, OpacityAndColourCascadeIntoTheDrawnPixels) {
    struct Case {
        const char* name;
        uint8_t parentOpacity;
        uint8_t spriteOpacity;
        Color3B tint;
        Color3B expected;
    };
    const Case cases[] = {
        {"opaque white image tinted green", 255, 255, {0, 255, 0}, {0, 255, 0}},
        {"half opacity blends over black", 255, 128, {255, 255, 255}, {128, 128, 128}},
        {"parent and child halves multiply", 128, 128, {255, 255, 255}, {64, 64, 64}},
        {"tint and opacity together", 255, 128, {255, 0, 0}, {128, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree->removeAllChildren();
        Node* parent = Node::create();
        parent->setOpacity(c.parentOpacity);
        Sprite* sprite = Sprite::create("res/white.png");
        sprite->setPosition(50, 50);
        sprite->setScale(4);
        sprite->setOpacity(c.spriteOpacity);
        sprite->setColor(c.tint);
        parent->addChild(sprite);
        tree->addChild(parent);
        draw();
        const Color4B got = at(50, 50);
        EXPECT_TRUE(near(got, c.expected)) << describe(got);
    }
}

TEST_F(OffscreenTest, ColourLayerFillsItsRectFromItsCorner) {
    LayerColor* layer = LayerColor::create({0, 0, 255, 255}, 200, 100);
    layer->setPosition(50, 60);
    tree->addChild(layer);
    LayerColor* veil = LayerColor::create({255, 0, 0, 128}, 100, 100);
    veil->setPosition(400, 400);
    tree->addChild(veil);
    draw();
    EXPECT_TRUE(near(at(51, 61), kBlue));
    EXPECT_TRUE(near(at(249, 159), kBlue));
    EXPECT_TRUE(near(at(251, 61), kBlack));
    EXPECT_TRUE(near(at(51, 161), kBlack));
    EXPECT_TRUE(near(at(450, 450), {128, 0, 0})) << describe(at(450, 450));
}

TEST_F(OffscreenTest, LaterAndHigherZChildrenDrawOnTop) {
    Sprite* parent = Sprite::create("res/red.png");
    parent->setPosition(200, 200);
    LayerColor* below = LayerColor::create({0, 0, 255, 255}, 300, 300);
    below->setPosition(-100, -100);
    parent->addChild(below, -1);  // negative z: under its parent
    tree->addChild(parent);

    Sprite* top = Sprite::create("res/red.png");
    top->setPosition(500, 500);
    tree->addChild(top, 2);
    LayerColor* middle = LayerColor::create({0, 0, 255, 255}, 100, 100);
    middle->setPosition(450, 450);
    tree->addChild(middle, 1);  // added later but lower z: under the red sprite
    draw();
    EXPECT_TRUE(near(at(200, 200), kRed));
    EXPECT_TRUE(near(at(200, 240), kBlue));
    EXPECT_TRUE(near(at(500, 500), kRed));
    EXPECT_TRUE(near(at(500, 540), kBlue));
}

TEST_F(OffscreenTest, ScreenshotIsADesignSizedPng) {
    tree->addChild(LayerColor::create({0, 0, 255, 255}, 100, 100));
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("sdl_draw_test_shot_" + std::to_string(::getpid()) + ".png"))
                                 .string();
    ASSERT_TRUE(renderToPng(*tree, path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
    EXPECT_FALSE(renderToPng(*tree, "/nonexistent-dir/shot.png"));
}

// A surface of another shape than the design: each axis stretched on its own, no borders.
class StretchedOffscreenTest : public OffscreenTest {
  protected:
    int width() const override { return 720; }
    int height() const override { return 640; }
};

TEST_F(StretchedOffscreenTest, ExactFitStretchesEachAxisWithoutBorders) {
    // A band along the bottom eighth of the design, full width.
    tree->addChild(LayerColor::create({0, 0, 255, 255}, 720, 160));
    draw();
    SDL_Surface* s = target->surface();
    auto pixel = [&](int x, int y) {
        return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    };
    EXPECT_EQ(pixel(1, 639), 0xff0000ffu);
    EXPECT_EQ(pixel(718, 639), 0xff0000ffu);
    EXPECT_EQ(pixel(718, 561), 0xff0000ffu);  // 160 design points are 80 pixels here
    EXPECT_EQ(pixel(360, 558), 0xff000000u);
}

}  // namespace
}  // namespace engine::sdl::test
