// Texture and font caches: loaded once, failures logged once, opacity seen, fonts fall back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// A software renderer on a small surface and a resource root holding test images.
class ResourceCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0);
        target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_TRUE(renderer);
        root = fs::temp_directory_path() / ("sdl_cache_test_" + std::to_string(::getpid()));
        fs::create_directories(root / "res");
        engine::FileUtils::getInstance().setResourceRoot(root.string());
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        fs::remove_all(root);
        SDL_Quit();
    }

    // Writes a w x h PNG filled with one ARGB colour.
    void writeImage(const std::string& name, int w, int h, Uint32 argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        ASSERT_EQ(IMG_SavePNG(s, (root / name).c_str()), 0);
        SDL_FreeSurface(s);
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    fs::path root;
    std::vector<std::string> logged;
};

TEST_F(ResourceCacheTest, ImageIsDecodedOnceWithItsSize) {
    writeImage("res/card.png", 7, 5, 0xffff0000);
    engine::sdl::TextureCache cache(renderer);
    const engine::sdl::Texture* first = cache.get("res/card.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 7);
    EXPECT_EQ(first->height, 5);
    fs::remove(root / "res/card.png");
    EXPECT_EQ(cache.get("res/card.png"), first);
}

TEST_F(ResourceCacheTest, MissingOrUnsafeImageIsNullAndLoggedOnce) {
    engine::sdl::TextureCache cache(renderer);
    for (const char* name : {"res/none.png", "../outside.png"}) {
        SCOPED_TRACE(name);
        logged.clear();
        EXPECT_EQ(cache.get(name), nullptr);
        EXPECT_EQ(cache.get(name), nullptr);
        EXPECT_EQ(logged.size(), 1u);
    }
}

TEST_F(ResourceCacheTest, TranslucentPixelsMakeAnImageBlend) {
    struct Case {
        const char* name;
        Uint32 argb;
        bool opaque;
    };
    const Case cases[] = {
        {"res/cloth.png", 0xff204020, true},
        {"res/shadow.png", 0x80000000, false},
        {"res/clear.png", 0x00000000, false},
    };
    engine::sdl::TextureCache cache(renderer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeImage(c.name, 4, 4, c.argb);
        const engine::sdl::Texture* texture = cache.get(c.name);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->opaque, c.opaque);
    }
}

TEST_F(ResourceCacheTest, MissingFontFallsBackToTheDefaultOnce) {
    engine::sdl::FontCache fonts;
    TTF_Font* fallback = fonts.get("fonts/none.ttf", 24);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fonts.get("fonts/none.ttf", 24), fallback);
    EXPECT_EQ(fonts.get("", 24), fallback);
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_NE(fonts.get("", 30), fallback);
}

}  // namespace
