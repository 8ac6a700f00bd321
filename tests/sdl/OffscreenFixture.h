// A 720 x 1280 software surface, a resource root with small test images, and pixel reads in
// design coordinates (origin bottom-left), for the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/backend/sdl/WindowHost.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/ImageInfo.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine::sdl::test {

inline constexpr Color3B kRed{255, 0, 0};
inline constexpr Color3B kBlue{0, 0, 255};
inline constexpr Color3B kBlack{0, 0, 0};

class OffscreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::getInstance()->reset();
        root_ = std::filesystem::temp_directory_path() /
                ("sdl_draw_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "res");
        FileUtils::getInstance().setResourceRoot(root_.string());
        ImageInfo::getInstance().clear();
        // 100 x 50 red; 40 x 20 red on the left half, blue on the right; 8 x 8 white.
        writeImage("res/red.png", 100, 50, 0xffff0000, 0xffff0000);
        writeImage("res/halves.png", 40, 20, 0xffff0000, 0xff0000ff);
        writeImage("res/white.png", 8, 8, 0xffffffff, 0xffffffff);
        target = OffscreenTarget::create(width(), height());
        ASSERT_TRUE(target);
        tree = Node::create();
    }
    void TearDown() override {
        tree = RefPtr<Node>();
        target.reset();
        Director::getInstance()->reset();
        ImageInfo::getInstance().clear();
        std::filesystem::remove_all(root_);
    }
    virtual int width() const { return 720; }
    virtual int height() const { return 1280; }

    void draw() { target->draw(*tree); }

    // A window as the game opens one, on SDL's display-less video driver.
    static std::unique_ptr<WindowHost> openDummyWindow() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        WindowConfig config;
        config.title = "test window";
        return WindowHost::open(config);
    }

    // The pixel covering design point (x, y), as drawn on a design-sized surface.
    Color4B at(float x, float y) const {
        SDL_Surface* s = target->surface();
        const int px = static_cast<int>(x);
        const int py = s->h - 1 - static_cast<int>(y);
        const Uint32 argb = static_cast<const Uint32*>(s->pixels)[py * (s->pitch / 4) + px];
        return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
    }
    static bool near(Color4B c, Color3B want, int tolerance = 2) {
        return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
               std::abs(c.b - want.b) <= tolerance;
    }

    // A w x h picture under the resource root: colour `left` on its left half, `right` on
    // the rest.
    void writeImage(const std::string& name, int w, int h, Uint32 left, Uint32 right) {
        std::filesystem::create_directories((root_ / name).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect half{0, 0, w / 2, h};
        SDL_FillRect(s, nullptr, right);
        SDL_FillRect(s, &half, left);
        ASSERT_EQ(IMG_SavePNG(s, (root_ / name).c_str()), 0);
        SDL_FreeSurface(s);
    }

    std::unique_ptr<OffscreenTarget> target;
    RefPtr<Node> tree;

  private:
    std::filesystem::path root_;
};

// Prints a colour in assertion messages.
inline std::string describe(Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace engine::sdl::test
