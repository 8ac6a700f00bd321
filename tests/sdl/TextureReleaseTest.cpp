// Pictures the frames stop drawing are freed: a second or 120 drawn frames after the last frame
// that drew them, all at once when their scene has left (but for those made ahead for the next
// scene); drawn again, they come back as they were.
#include <SDL.h>

#include <vector>

#include "OffscreenFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/DrawAhead.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"

namespace engine::sdl::test {
namespace {

class TextureReleaseTest : public OffscreenTest {
  protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        Clock::start(Clock::Mode::Virtual, 1'700'000'000);
        setLogSink([this](const std::string& line) { logged.push_back(line); });
        kept = Sprite::create("res/red.png");
        kept->setPosition(100, 100);
        tree->addChild(kept);
        dropped = Sprite::create("res/halves.png");
        dropped->setPosition(300, 100);
        tree->addChild(dropped);
        draw();
        dropped->setVisible(false);
    }
    void TearDown() override {
        setLogSink(nullptr);
        OffscreenTest::TearDown();
    }
    // Drawn frames `seconds` apart.
    void drawFrames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            Clock::advance(seconds);
            draw();
        }
    }
    std::size_t cached() { return target->textures().size(); }

    Sprite* kept = nullptr;
    Sprite* dropped = nullptr;
    std::vector<std::string> logged;
};

TEST_F(TextureReleaseTest, UndrawnPicturesGoAfterASecondOrAfterManyFrames) {
    struct Case {
        const char* name;
        int frames;
        double apart;
        std::size_t left;
    } cases[] = {
        {"under a second", 3, 0.3, 2},
        {"a second", 4, 0.26, 1},
        {"120 quick frames", 120, 0, 2},
        {"121 quick frames", 121, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dropped->setVisible(true);
        draw();
        dropped->setVisible(false);
        drawFrames(c.frames, c.apart);
        EXPECT_EQ(cached(), c.left);
    }
    // One drawn in every frame never goes, however long the frames run.
    drawFrames(10, 5.0);
    EXPECT_EQ(cached(), 1u);
}

TEST_F(TextureReleaseTest, PicturesOfALeftSceneGoAtOnceAndComeBackWhenDrawnAgain) {
    draw();
    target->painter().releaseUndrawn(true);
    EXPECT_EQ(cached(), 0u);
    dropped->setVisible(true);
    draw();
    EXPECT_EQ(cached(), 2u);
    EXPECT_TRUE(near(at(290, 100), kRed));
    EXPECT_TRUE(near(at(310, 100), kBlue));
}

TEST_F(TextureReleaseTest, AMissingPictureIsToldOfOnceAndRemembered) {
    Sprite* missing = Sprite::create("res/none.png");
    tree->addChild(missing);
    draw();
    missing->setVisible(false);
    drawFrames(130, 1.0);
    target->painter().releaseUndrawn(true);
    missing->setVisible(true);
    draw();
    EXPECT_EQ(logged.size(), 1u);
}

// The window frees a replaced scene's pictures before the new scene's first frame, so the two
// screens' pictures are never held at once: even one both show is made afresh.
TEST_F(TextureReleaseTest, TheWindowLetsAReplacedScenesPicturesGoBeforeTheNewSceneDraws) {
    auto host = openDummyWindow();
    ASSERT_TRUE(host);
    TextureCache& textures = host->painter().textures();
    const auto sceneOf = [](std::vector<const char*> images) {
        Scene* scene = Scene::create();
        for (const char* image : images) scene->addChild(Sprite::create(image));
        return scene;
    };
    Director::getInstance()->runWithScene(sceneOf({"res/red.png", "res/white.png"}));
    host->runFrame(1.0f / 60);
    const uint64_t first = textures.get("res/red.png")->serial;
    Director::getInstance()->replaceScene(sceneOf({"res/red.png", "res/halves.png"}));
    host->runFrame(1.0f / 60);
    EXPECT_EQ(textures.size(), 2u);
    EXPECT_NE(textures.get("res/red.png")->serial, first);
}

// A layout drawn ahead leaves the picture on show as it was, and what it made (pictures and
// texts) is kept through the change to the scene that shows it, not made again; made ahead for
// a scene that never comes, it goes like any undrawn picture.
TEST_F(TextureReleaseTest, WhatTheWindowMakesAheadOutlivesTheSceneChangeItWasMadeFor) {
    auto host = openDummyWindow();
    ASSERT_TRUE(host);
    TextureCache& textures = host->painter().textures();
    TextCache& texts = host->painter().texts();
    const auto next = [] {
        Node* layout = Node::create();
        layout->addChild(Sprite::create("res/halves.png"));
        layout->addChild(Text::create("Ahead", "fonts/DejaVuSans.ttf", 30));
        return layout;
    };
    const auto sceneOf = [](Node* layout) {
        Scene* scene = Scene::create();
        scene->addChild(layout);
        return scene;
    };
    Director::getInstance()->runWithScene(sceneOf(Sprite::create("res/red.png")));
    host->runFrame(1.0f / 60);

    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "never shown");
        drawAhead(next);
        EXPECT_EQ(textures.size(), 2u);
        EXPECT_EQ(texts.size(), 1u);
        const uint64_t madeBefore = nextTextureSerial();
        if (shown) {
            Director::getInstance()->replaceScene(sceneOf(next()));
            host->runFrame(1.0f / 60);
            EXPECT_EQ(textures.size(), 1u);
            EXPECT_EQ(texts.size(), 1u);
            // Its first frame made no texture: the next serial follows the one taken before.
            EXPECT_EQ(nextTextureSerial(), madeBefore + 1);
            Director::getInstance()->replaceScene(sceneOf(Sprite::create("res/red.png")));
            host->runFrame(1.0f / 60);
        } else {
            for (int frame = 0; frame < 2; ++frame) {
                Clock::advance(0.6);
                Director::setNeedsRedraw();
                host->runFrame(1.0f / 60);
            }
            EXPECT_EQ(textures.size(), 1u);
            EXPECT_EQ(texts.size(), 0u);
        }
    }
}

TEST_F(TextureReleaseTest, DrawingAheadDrawsNothing) {
    draw();
    Node* layout = Node::create();
    Sprite* more = Sprite::create("res/halves.png");
    more->setPosition(300, 300);
    layout->addChild(more);
    target->painter().drawAhead(*layout);
    EXPECT_TRUE(near(at(300, 300), kBlack));
    EXPECT_TRUE(near(at(100, 100), kRed));
}

// A screen-sized texture of the scene that left is refilled with the next scene's picture of
// its size: it must show the new picture, and be a new texture to the retained drawing (its
// own serial), or the old screen would stay up where nothing else changed.
TEST_F(TextureReleaseTest, ARefilledScreenSizedTextureShowsTheNewPictureAsANewTexture) {
    for (const auto& [name, colour] :
         {std::pair{"res/old.png", 0xffff0000u}, std::pair{"res/new.png", 0xff0000ffu}}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr,
                     SDL_MapRGB(s->format, colour >> 16 & 0xff, colour >> 8 & 0xff, colour & 0xff));
        ASSERT_EQ(IMG_SavePNG(s, (FileUtils::getInstance().getResourceRoot() + "/" + name).c_str()),
                  0);
        SDL_FreeSurface(s);
    }
    Sprite* screen = Sprite::create("res/old.png");
    screen->setAnchorPoint({0, 0});
    tree->addChild(screen);
    draw();
    const uint64_t serial = target->textures().get("res/old.png")->serial;
    target->painter().setRetain(Retain::Direct);
    draw();
    screen->setTexture("res/new.png");
    target->painter().releaseUndrawn(true);
    draw();
    EXPECT_NE(target->textures().get("res/new.png")->serial, serial);
    EXPECT_TRUE(near(at(360, 640), kBlue));
}

}  // namespace
}  // namespace engine::sdl::test
