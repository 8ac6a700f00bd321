// The window host under SDL's dummy video driver: mouse as the single touch in design points,
// Esc as the back key, focus as background and foreground, typed text, F12, close, and frames
// drawn only when something changed, images asked for ahead only while open.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/WindowHost.h"
#include "engine/core/Director.h"
#include "engine/core/ImagePrefetch.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"

namespace {

using engine::Director;
using engine::Vec2;
using engine::sdl::WindowHost;

class WindowHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        Director::getInstance()->reset();
        shots = std::filesystem::temp_directory_path() /
                ("sdl_window_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(shots);
        engine::sdl::WindowConfig config;
        config.title = "window test";
        // A remembered 405 x 720, which the tests' points are worked out for.
        config.placement = engine::sdl::WindowPlacement{};
        config.screenshotDir = shots.string();
        config.enterBackground = [this] { lifecycle.push_back("background"); };
        config.enterForeground = [this] { lifecycle.push_back("foreground"); };
        std::string error;
        host = WindowHost::open(config, &error);
        ASSERT_TRUE(host) << error;
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        listen();
    }
    void TearDown() override {
        Director::getInstance()->reset();
        host.reset();
        std::filesystem::remove_all(shots);
    }

    void listen() {
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            seen.push_back("began " + where(t->getLocation()));
            return true;
        };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) {
            seen.push_back("moved " + where(t->getLocation()));
        };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) {
            seen.push_back("ended " + where(t->getLocation()));
        };
        events().addEventListenerWithSceneGraphPriority(touches, scene);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](int code, engine::Event*) {
            seen.push_back("pressed " + std::to_string(code));
        };
        keys->onKeyReleased = [this](int code, engine::Event*) {
            seen.push_back("released " + std::to_string(code));
        };
        events().addEventListenerWithSceneGraphPriority(keys, scene);
    }
    static engine::EventDispatcher& events() {
        return Director::getInstance()->getEventDispatcher();
    }
    static std::string where(Vec2 p) {
        return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }

    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        host->handleEvent(e);
    }
    void key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        host->handleEvent(e);
    }
    void window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        host->handleEvent(e);
    }

    std::unique_ptr<WindowHost> host;
    engine::Scene* scene = nullptr;
    std::filesystem::path shots;
    std::vector<std::string> seen;
    std::vector<std::string> lifecycle;
};

TEST_F(WindowHostTest, LeftButtonIsTheSingleTouchInDesignPoints) {
    mouse(SDL_MOUSEMOTION, 10, 10);                        // hovering is no touch
    mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT);  // nor is another button
    mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5);  // a second press while held starts nothing
    mouse(SDL_MOUSEMOTION, 202, 360);
    mouse(SDL_MOUSEBUTTONUP, 405, 720);
    mouse(SDL_MOUSEBUTTONUP, 405, 720);
    const std::vector<std::string> expected = {"began 0,1280", "moved 359,640", "ended 720,0"};
    EXPECT_EQ(seen, expected);
}

TEST_F(WindowHostTest, WideWindowLetterboxesAndItsMarginsTakeNoTouch) {
    // 810 x 720: the picture is 405 x 720 from x = 202, margins of 202 and 203 beside it.
    SDL_SetWindowSize(host->window(), 810, 720);
    window(SDL_WINDOWEVENT_SIZE_CHANGED);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 360);  // left margin
    mouse(SDL_MOUSEBUTTONUP, 100, 360);
    mouse(SDL_MOUSEBUTTONDOWN, 700, 100);  // right margin
    mouse(SDL_MOUSEBUTTONUP, 700, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 202, 0);  // the picture's top-left corner
    mouse(SDL_MOUSEMOTION, 400, 360);
    mouse(SDL_MOUSEMOTION, 700, 360);  // a drag into the margin keeps following
    mouse(SDL_MOUSEBUTTONUP, 607, 720);
    const std::vector<std::string> expected = {"began 0,1280", "moved 352,640", "moved 885,640",
                                               "ended 720,0"};
    EXPECT_EQ(seen, expected);
}

// Esc is the desktop's own key; only a keyboard's Back key is the phone's back key.
TEST_F(WindowHostTest, EscapeArrivesAsItsOwnKeyAndTheBackKeyAsTheBackKey) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_AC_BACK);
    key(SDL_KEYUP, SDLK_F5);
    const std::string esc = std::to_string(engine::key::Escape);
    const std::vector<std::string> expected = {"pressed " + esc, "released " + esc, "released 6"};
    EXPECT_EQ(seen, expected);
}

TEST_F(WindowHostTest, GameKeysArriveWithTheirModifiersAndLettersStayTextWhileTyping) {
    const struct {
        SDL_Keycode sym;
        Uint16 mod;
        int code;
    } cases[] = {
        {SDLK_z, KMOD_LCTRL, engine::key::Z | engine::key::Ctrl},
        {SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, engine::key::Z | engine::key::Ctrl | engine::key::Shift},
        {SDLK_y, KMOD_LCTRL, engine::key::Y | engine::key::Ctrl},
        {SDLK_h, KMOD_NONE, engine::key::H},
        {SDLK_SPACE, KMOD_NONE, engine::key::Space},
        {SDLK_KP_ENTER, KMOD_NONE, engine::key::Enter},
        {SDLK_TAB, KMOD_LSHIFT, engine::key::Tab | engine::key::Shift},
        {SDLK_F1, KMOD_NONE, engine::key::F1},
        {SDLK_ESCAPE, KMOD_LCTRL, engine::key::Escape},
        {SDLK_AC_BACK, KMOD_LSHIFT, engine::kKeyCodeBack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        seen.clear();
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = c.sym;
        e.key.keysym.mod = c.mod;
        host->handleEvent(e);
        EXPECT_EQ(seen, std::vector<std::string>{"released " + std::to_string(c.code)});
    }
    seen.clear();
    events().setTextInputReceiver([](const std::string&) {});
    key(SDL_KEYUP, SDLK_h);
    key(SDL_KEYUP, SDLK_SPACE);
    key(SDL_KEYUP, SDLK_RETURN);
    events().setTextInputReceiver(nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"released " + std::to_string(engine::key::Enter)});
}

TEST_F(WindowHostTest, FocusAndMinimiseAreBackgroundAndForegroundOnceEach) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(host->inBackground());
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    const std::vector<std::string> expected = {"background", "foreground"};
    EXPECT_EQ(lifecycle, expected);
}

TEST_F(WindowHostTest, TypedTextAndBackspaceReachOnlyAFocusedField) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "Ann", sizeof typed.text.text);
    host->handleEvent(typed);  // no field has the focus: dropped
    std::string received;
    events().setTextInputReceiver([&](const std::string& text) { received += text; });
    host->handleEvent(typed);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    events().setTextInputReceiver(nullptr);
    EXPECT_EQ(received, "Ann\b");
}

TEST_F(WindowHostTest, FramesAreDrawnOnlyWhenSomethingChanged) {
    auto* layer = engine::LayerColor::create({0, 0, 255, 255}, 100, 100);
    scene->addChild(layer);
    EXPECT_TRUE(host->runFrame(1.0f / 60));
    EXPECT_FALSE(host->runFrame(1.0f / 60));
    layer->setPosition(10, 10);
    EXPECT_TRUE(host->runFrame(1.0f / 60));
    window(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(host->runFrame(1.0f / 60));
}

TEST_F(WindowHostTest, F12WritesAPictureIntoTheGivenFolder) {
    key(SDL_KEYDOWN, SDLK_F12);
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].extension(), ".png");
}

TEST_F(WindowHostTest, ImagesAskedForAheadStopGoingToAClosedWindow) {
    int listsAskedFor = 0;
    const auto image = [&listsAskedFor] {
        ++listsAskedFor;
        return std::vector<std::string>{"res/none.png"};
    };
    engine::prefetchImages(image);
    EXPECT_EQ(listsAskedFor, 1) << "the open window takes requests";
    host.reset();
    // Would reach the freed window's cache, which the sanitizer build reports.
    engine::prefetchImages(image);
    EXPECT_EQ(listsAskedFor, 1) << "nothing is asked of a closed window";
}

TEST_F(WindowHostTest, TheQuitRequestAsksFirstAndTheGameHearsNothingMeanwhile) {
    host->askToQuit();
    ASSERT_TRUE(host->isAskingToQuit());
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    mouse(SDL_MOUSEBUTTONUP, 10, 10);  // beside the box: stay
    EXPECT_FALSE(host->isAskingToQuit());
    EXPECT_FALSE(host->quitRequested());
    EXPECT_TRUE(seen.empty());
    host->askToQuit();
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);  // stay
    EXPECT_FALSE(host->quitRequested());
    EXPECT_TRUE(seen.empty()) << "the box's Esc is not the game's back key";
    host->askToQuit();
    key(SDL_KEYUP, SDLK_RETURN);
    EXPECT_TRUE(host->quitRequested());
    EXPECT_TRUE(seen.empty());
}

TEST_F(WindowHostTest, ClosingTheWindowEndsTheLoopBeforeAnotherFrame) {
    int frames = 0;
    scene->schedule([&frames](float) { ++frames; }, "count frames");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    host->run();
    EXPECT_EQ(frames, 0);
    EXPECT_FALSE(SDL_HasEvent(SDL_QUIT)) << "the loop took the quit";
}

}  // namespace
