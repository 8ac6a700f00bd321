// Texture and font caches: loaded once (on first use or decoded ahead), failures logged once,
// opacity seen, colours kept, fonts fall back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/ImageDecoder.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/core/Clock.h"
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

    // Writes a w x h PNG filled with one ARGB colour, with an alpha channel or without.
    void writeImage(const std::string& name, int w, int h, Uint32 argb, bool alpha = true) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
            0, w, h, 32, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr,
                     SDL_MapRGBA(s->format, (argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff,
                                 argb >> 24));
        ASSERT_EQ(IMG_SavePNG(s, (root / name).c_str()), 0);
        SDL_FreeSurface(s);
    }

    // A cache that decodes on first use, and one whose images were all asked for ahead.
    std::vector<std::unique_ptr<engine::sdl::TextureCache>> bothCaches(
        const std::vector<std::string>& names) {
        std::vector<std::unique_ptr<engine::sdl::TextureCache>> caches;
        caches.push_back(std::make_unique<engine::sdl::TextureCache>(renderer));
        caches.push_back(std::make_unique<engine::sdl::TextureCache>(
            renderer, std::make_unique<engine::sdl::ImageDecoder>()));
        for (const std::string& name : names) caches.back()->prefetch(name);
        return caches;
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
    const std::vector<std::string> names = {"res/none.png", "../outside.png"};
    for (const auto& cache : bothCaches(names)) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            logged.clear();
            EXPECT_EQ(cache->get(name), nullptr);
            EXPECT_EQ(cache->get(name), nullptr);
            EXPECT_EQ(logged.size(), 1u);
        }
    }
}

TEST_F(ResourceCacheTest, TranslucentPixelsMakeAnImageBlend) {
    struct Case {
        const char* name;
        Uint32 argb;
        bool alpha;
        bool opaque;
    };
    const Case cases[] = {
        {"res/cloth.png", 0xff204020, false, true},
        {"res/card.png", 0xffffffff, true, true},
        {"res/shadow.png", 0x80000000, true, false},
        {"res/clear.png", 0x00000000, true, false},
    };
    std::vector<std::string> names;
    for (const Case& c : cases) {
        writeImage(c.name, 4, 3, c.argb, c.alpha);
        names.push_back(c.name);
    }
    for (const auto& cache : bothCaches(names)) {
        // Taken in the opposite order to the one asked for ahead.
        for (auto c = std::rbegin(cases); c != std::rend(cases); ++c) {
            SCOPED_TRACE(c->name);
            const engine::sdl::Texture* texture = cache->get(c->name);
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->width, 4);
            EXPECT_EQ(texture->height, 3);
            EXPECT_EQ(texture->opaque, c->opaque);
        }
    }
}

TEST_F(ResourceCacheTest, DecodedPixelsKeepTheFilesColours) {
    writeImage("res/cloth.png", 2, 2, 0xff204060, false);
    writeImage("res/shadow.png", 2, 2, 0x80102030);
    engine::sdl::ImageDecoder decoder;
    decoder.request("res/shadow.png");
    for (const auto& [name, argb] :
         {std::pair{"res/cloth.png", 0xff204060u}, std::pair{"res/shadow.png", 0x80102030u}}) {
        SCOPED_TRACE(name);
        const engine::sdl::DecodedImage image = decoder.take(name);
        ASSERT_TRUE(image.pixels());
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(*static_cast<const Uint32*>(image.pixels()->pixels), image.pixels()->format, &r,
                    &g, &b, &a);
        EXPECT_EQ(Uint32{a} << 24 | Uint32{r} << 16 | Uint32{g} << 8 | b, argb);
    }
}

// A window that shows pictures smaller than their files holds them at the size it shows them,
// of the file's colours, decoded now or ahead; a larger one never enlarges them.
TEST_F(ResourceCacheTest, PicturesAreHeldAtTheSizeTheWindowShowsThem) {
    writeImage("res/cloth.png", 40, 20, 0xff204060, false);
    writeImage("res/shadow.png", 40, 20, 0x80102030);
    const struct {
        float scale;
        int width, height;
        float density;
    } cases[] = {
        {0.5f, 20, 10, 0.5f}, {0.75f, 30, 15, 0.75f}, {1.0f, 40, 20, 1.0f}, {1.2f, 40, 20, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        for (const auto& cache : bothCaches({})) {
            cache->setShownScale(c.scale);
            for (const auto& [name, argb] : {std::pair{"res/cloth.png", 0xff204060u},
                                             std::pair{"res/shadow.png", 0x80102030u}}) {
                SCOPED_TRACE(name);
                cache->prefetch(name);
                const engine::sdl::Texture* texture = cache->get(name);
                ASSERT_TRUE(texture);
                EXPECT_EQ(texture->width, c.width);
                EXPECT_EQ(texture->height, c.height);
                EXPECT_FLOAT_EQ(texture->density, c.density);
                // Drawn over the whole target: a shrunk picture keeps the file's colours.
                ASSERT_EQ(SDL_SetTextureBlendMode(texture->texture, SDL_BLENDMODE_NONE), 0);
                ASSERT_EQ(SDL_RenderCopy(renderer, texture->texture, nullptr, nullptr), 0);
                EXPECT_EQ(*static_cast<const Uint32*>(target->pixels), argb);
            }
        }
    }
}

TEST_F(ResourceCacheTest, ImagesAskedForAndNeverDrawnAreFreedWithTheCache) {
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        names.push_back("res/unused" + std::to_string(i) + ".png");
        writeImage(names.back(), 64, 64, 0xff000000 | static_cast<Uint32>(i));
    }
    // The leak checker of the sanitizer build sees what is not freed; this must also not hang.
    bothCaches(names);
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

// Sizes are remembered per string, font and size; one answer must never stand in for another.
TEST_F(ResourceCacheTest, RememberedTextSizesStayApartByTextAndPointSize) {
    engine::sdl::FontCache fonts;
    const engine::Size narrow = fonts.measure("iii", "", 20);
    const engine::Size wide = fonts.measure("WWW", "", 20);
    const engine::Size bigger = fonts.measure("iii", "", 40);
    EXPECT_LT(narrow.width, wide.width);
    EXPECT_LT(narrow.height, bigger.height);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(fonts.measure("WWW", "", 20), wide);
        EXPECT_EQ(fonts.measure("iii", "", 40), bigger);
        EXPECT_EQ(fonts.measure("iii", "", 20), narrow);
    }
    // Past what it keeps, it measures afresh and still answers the same.
    for (int i = 0; i < 600; ++i) fonts.measure(std::to_string(i), "", 20);
    EXPECT_EQ(fonts.measure("WWW", "", 20), wide);
}

// A closed dialog's font sizes are closed too; the sizes still asked for stay, and a font that
// could not be opened is not tried (and reported) again.
TEST_F(ResourceCacheTest, FontsNobodyAsksForAreClosedAndReopenedWhenAskedAgain) {
    engine::Clock::start(engine::Clock::Mode::Virtual, 1'700'000'000);
    engine::sdl::FontCache fonts;
    ASSERT_TRUE(fonts.get("", 20));
    ASSERT_TRUE(fonts.get("", 30));
    fonts.get("fonts/none.ttf", 40);
    const std::size_t open = fonts.openCount();
    for (int i = 0; i < 4; ++i) {
        engine::Clock::advance(engine::sdl::FontCache::kKeepSeconds / 3);
        fonts.get("", 20);
        fonts.closeUnused();
    }
    EXPECT_EQ(fonts.openCount(), open - 2);  // size 30 and the default at 40 in place of none
    EXPECT_TRUE(fonts.get("", 30));
    fonts.get("fonts/none.ttf", 40);
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
