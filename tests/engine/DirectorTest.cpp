// The exact-fit mapping, the drawing order handed to a renderer, and the frame loop's switches.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Renderer.h"
#include "engine/core/Sprite.h"

namespace engine::test {
namespace {

using Frame = EngineTest;

struct FitCase {
    const char* name;
    Size window;
    Vec2 windowPoint, design;
};

TEST_F(Frame, WindowPointsMapToDesignPointsAxisByAxis) {
    const FitCase cases[] = {
        {"same size: y flips", {720, 1280}, {0, 0}, {0, 1280}},
        {"same size: bottom-left corner", {720, 1280}, {0, 1280}, {0, 0}},
        {"half size", {360, 640}, {180, 320}, {360, 640}},
        {"wide window stretches x only", {1440, 1280}, {1440, 0}, {720, 1280}},
        {"odd window", {500, 1000}, {250, 250}, {360, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        director()->setFrameSize(c.window.width, c.window.height);
        EXPECT_EQ(director()->convertToDesign(c.windowPoint), c.design);
        const Vec2 back = director()->convertToWindow(c.design);
        EXPECT_NEAR(back.x, c.windowPoint.x, 1e-3);
        EXPECT_NEAR(back.y, c.windowPoint.y, 1e-3);
    }
    EXPECT_EQ(director()->getWinSize(), Size(720, 1280));
}

// Hears every turn of the design size.
struct TurnListener : Node {
    ENGINE_CREATE_FUNC(TurnListener)
    void onDesignSizeChanged(Size from, Size to) override {
        turns.push_back({from, to});
        Node::onDesignSizeChanged(from, to);
    }
    std::vector<std::pair<Size, Size>> turns;
};

TEST_F(Frame, DesignThatFollowsTheFrameTurnsWithItsOrientationAndTellsTheSceneOnce) {
    const Size upright{720, 1280};
    const Size sideways{1280, 720};
    const struct {
        const char* name;
        Size frame;
        Size design;
    } cases[] = {
        {"wider than tall: landscape", {1920, 1080}, sideways},
        {"another wide frame: no new turn", {1000, 700}, sideways},
        {"square: upright", {800, 800}, upright},
        {"a phone upright", {405, 720}, upright},
        {"a phone on its side", {844, 390}, sideways},
    };
    auto* listener = TurnListener::create();
    Layer* layer = addLayer();
    Layer* small = LayerColor::create({0, 0, 0, 255}, 100, 50);
    layer->addChild(small);
    layer->addChild(listener);
    director()->setDesignFollowsFrame(true);
    size_t turns = 0;
    Size design = upright;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        director()->setFrameSize(c.frame.width, c.frame.height);
        EXPECT_EQ(director()->getWinSize(), c.design);
        if (c.design != design) {
            ++turns;
            ASSERT_EQ(listener->turns.size(), turns);
            EXPECT_EQ(listener->turns.back(), std::make_pair(design, c.design));
        }
        ASSERT_EQ(listener->turns.size(), turns);
        design = c.design;
        EXPECT_EQ(scene->getContentSize(), c.design);
        EXPECT_EQ(layer->getContentSize(), c.design) << "a full-screen layer stays full-screen";
        EXPECT_EQ(small->getContentSize(), Size(100, 50)) << "a smaller one keeps its size";
    }
}

TEST_F(Frame, FixedDesignKeepsItsSizeInAWideFrame) {
    auto* listener = TurnListener::create();
    scene->addChild(listener);
    director()->setFrameSize(1920, 1080);
    EXPECT_EQ(director()->getWinSize(), Size(720, 1280));
    director()->setDesignFollowsFrame(true);
    EXPECT_EQ(director()->getWinSize(), Size(1280, 720)) << "following starts at once";
    director()->setDesignFollowsFrame(false);
    EXPECT_EQ(director()->getWinSize(), Size(720, 1280));
    EXPECT_EQ(listener->turns.size(), 2u);
    director()->reset();
    EXPECT_EQ(director()->getWinSize(), Size(720, 1280));
    director()->setFrameSize(1920, 1080);
    EXPECT_EQ(director()->getWinSize(), Size(720, 1280)) << "reset stops following";
}

// Writes what it is asked to draw as text lines.
struct RecordingRenderer : Renderer {
    void drawTexture(const TextureDraw& t, const Transform& world) override {
        lines.push_back("texture " + std::string(t.name) + " " + std::to_string(t.opacity) +
                        " at " + std::to_string(int(world.tx)) + "," +
                        std::to_string(int(world.ty)));
    }
    void fillRect(Size size, Color4B color, const Transform&) override {
        lines.push_back("rect " + std::to_string(int(size.width)) + " " + std::to_string(color.a));
    }
    void drawText(const TextDraw&, const Transform&) override { lines.push_back("text"); }
    void pushClip(const Rect&) override { lines.push_back("clip"); }
    void popClip() override { lines.push_back("unclip"); }
    std::vector<std::string> lines;
};

TEST_F(Frame, RenderVisitsInDrawingOrderSkippingHiddenAndTransparentSubtrees) {
    scene->addChild(LayerColor::create({0, 0, 0, 200}, 720, 1280), 10);
    Node* below = LayerColor::create({9, 9, 9, 255}, 5, 5);
    scene->addChild(below, -1);
    Node* hidden = LayerColor::create({1, 1, 1, 255}, 7, 7);
    hidden->addChild(LayerColor::create({1, 1, 1, 255}, 8, 8));
    hidden->setVisible(false);
    scene->addChild(hidden, 20);
    Node* clear = LayerColor::create({1, 1, 1, 0}, 6, 6);
    clear->addChild(LayerColor::create({1, 1, 1, 255}, 4, 4));
    scene->addChild(clear, 30);
    Node* faded = LayerColor::create({1, 1, 1, 255}, 3, 3);
    faded->setOpacity(128);
    faded->addChild(LayerColor::create({1, 1, 1, 255}, 2, 2));
    scene->addChild(faded, 40);

    RecordingRenderer r;
    director()->render(r);
    EXPECT_EQ(r.lines,
              (std::vector<std::string>{"rect 5 255", "rect 720 200", "rect 3 128", "rect 2 128"}));
}

TEST_F(Frame, StoppedAnimationHoldsTheSceneButKeepsTime) {
    Clock::start(Clock::Mode::Virtual, 0);
    Node* n = Node::create();
    scene->addChild(n);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    director()->stopAnimation();
    EXPECT_FALSE(director()->isAnimating());
    const double before = Clock::elapsedSeconds();
    frames(60);
    EXPECT_EQ(ticks, 0);
    EXPECT_NEAR(Clock::elapsedSeconds() - before, 1.0, 1e-6);
    director()->startAnimation();
    frames(1);
    EXPECT_EQ(ticks, 1);
}

struct ExitWatch : Node {
    ENGINE_CREATE_FUNC(ExitWatch)
    void onExit() override {
        Node::onExit();
        ++exits;
    }
    static inline int exits = 0;
};

TEST_F(Frame, ResetLeavesAndFreesTheSceneAndDropsAllWork) {
    Tracked::frees = 0;
    ExitWatch::exits = 0;
    scene->addChild(ExitWatch::create());
    scene->addChild(Tracked::create());
    director()->reset();
    EXPECT_EQ(ExitWatch::exits, 1);
    EXPECT_EQ(Tracked::frees, 1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

}  // namespace
TEST_F(Frame, WorkAfterTheFrameWaitsForTheHostAndRunsInOrderOnce) {
    std::vector<std::string> ran;
    director()->afterFrame([&] { ran.push_back("at once"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"at once"})) << "no host draws frames";

    ran.clear();
    director()->setHostRunsWorkAfterFrame(true);
    director()->afterFrame([&] {
        ran.push_back("first");
        director()->afterFrame([&] { ran.push_back("asked by the first"); });
    });
    director()->afterFrame([&] { ran.push_back("second"); });
    frames(2);
    EXPECT_TRUE(ran.empty()) << "ran before the host handed the frame over";
    director()->runWorkAfterFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "asked by the first"}));
    director()->runWorkAfterFrame();
    EXPECT_EQ(ran.size(), 3u);

    director()->afterFrame([&] { ran.push_back("at the end"); });
    director()->reset();
    EXPECT_EQ(ran.back(), "at the end");
}

}  // namespace engine::test
