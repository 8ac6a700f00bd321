// Buttons through the real dispatcher: event sequences, release outside, disabled buttons,
// swallowing, hit-testing through transforms, and swapping images.
#include "engine/ui/Button.h"

#include <vector>

#include "UiFixture.h"
#include "engine/event/EventListener.h"

namespace engine::test {
namespace {

using Type = Widget::TouchEventType;

class Buttons : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        write("normal.png", pngOfSize(100, 50));
        write("pressed.png", pngOfSize(100, 50));
        write("wide.png", pngOfSize(300, 60));
        layer = addLayer();
        button = Button::create("normal.png", "pressed.png");
        button->setPosition(200, 300);  // covers x 150..250, y 275..325
        layer->addChild(button);
        button->addTouchEventListener([this](Ref* sender, Type type) {
            EXPECT_EQ(sender, button);
            seen.push_back(type);
        });
        frames(1);
    }

    Layer* layer = nullptr;
    Button* button = nullptr;
    std::vector<Type> seen;
};

TEST_F(Buttons, TouchSequencesGiveBeganMovedEndedOrCancelled) {
    struct Step {
        enum { Down, Move, Up } phase;
        Vec2 at;
    };
    struct Case {
        const char* name;
        bool enabled;
        std::vector<Step> steps;
        std::vector<Type> expected;
    } cases[] = {
        {"TapInside",
         true,
         {{Step::Down, {200, 300}}, {Step::Up, {200, 300}}},
         {Type::BEGAN, Type::ENDED}},
        {"TapOnTheEdgeCounts",
         true,
         {{Step::Down, {150, 275}}, {Step::Up, {150, 275}}},
         {Type::BEGAN, Type::ENDED}},
        {"ReleaseOutsideIsCancelled",
         true,
         {{Step::Down, {200, 300}}, {Step::Move, {400, 300}}, {Step::Up, {400, 300}}},
         {Type::BEGAN, Type::MOVED, Type::CANCELLED}},
        {"OutAndBackInEnds",
         true,
         {{Step::Down, {200, 300}},
          {Step::Move, {400, 300}},
          {Step::Move, {210, 310}},
          {Step::Up, {210, 310}}},
         {Type::BEGAN, Type::MOVED, Type::MOVED, Type::ENDED}},
        {"DownOutsideIsNotClaimed",
         true,
         {{Step::Down, {10, 10}}, {Step::Move, {200, 300}}, {Step::Up, {200, 300}}},
         {}},
        {"DisabledTakesNoTouch", false, {{Step::Down, {200, 300}}, {Step::Up, {200, 300}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        button->setEnabled(c.enabled);
        for (const Step& s : c.steps) {
            if (s.phase == Step::Down) events().dispatchTouchBegan(s.at);
            if (s.phase == Step::Move) events().dispatchTouchMoved(s.at);
            if (s.phase == Step::Up) events().dispatchTouchEnded(s.at);
        }
        EXPECT_EQ(seen, c.expected);
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(Buttons, ClaimedTouchIsSwallowedAndADisabledOnePassesThrough) {
    Layer* below = addLayer(-1);
    auto* listener = EventListenerTouchOneByOne::create();
    int reached = 0;
    listener->onTouchBegan = [&](Touch*, Event*) { return ++reached, true; };
    events().addEventListenerWithSceneGraphPriority(listener, below);
    tap({200, 300});
    EXPECT_EQ(reached, 0);
    button->setEnabled(false);
    tap({200, 300});
    EXPECT_EQ(reached, 1);
}

TEST_F(Buttons, HitTestFollowsTheParentsScaleAndRotation) {
    Node* holder = Node::create();
    holder->setPosition(400, 400);
    holder->setScale(2);
    holder->setRotation(90);
    Button* turned = Button::create("normal.png");
    turned->setPosition(50, 0);
    holder->addChild(turned);
    layer->addChild(holder);
    frames(1);
    // Doubled and turned, the 100 x 50 button covers x 350..450, y 200..400 on screen.
    EXPECT_TRUE(turned->hitTest({400, 300}));
    EXPECT_TRUE(turned->hitTest({440, 210}));
    EXPECT_FALSE(turned->hitTest({500, 400}));  // where it would lie without the turn
    holder->setScale(0);
    EXPECT_FALSE(turned->hitTest({400, 400}));  // scaled to nothing is never hit
}

TEST_F(Buttons, ImagesSwapAtRunTimeAndTheStateChoosesWhichShows) {
    EXPECT_EQ(button->getShownTexture(), "normal.png");
    events().dispatchTouchBegan({200, 300});
    EXPECT_EQ(button->getShownTexture(), "pressed.png");
    events().dispatchTouchEnded({200, 300});
    button->loadTextureNormal("wide.png");
    EXPECT_EQ(button->getContentSize(), Size(300, 60));
    EXPECT_EQ(button->getShownTexture(), "wide.png");
    button->setBright(false);
    EXPECT_EQ(button->getShownTexture(), "wide.png");  // no disabled image: the normal one, greyed
    button->loadTextureDisabled("normal.png");
    EXPECT_EQ(button->getShownTexture(), "normal.png");
}

TEST_F(Buttons, CallbackMayRemoveTheButtonOrReplaceItself) {
    int replaced = 0;
    button->addTouchEventListener([&](Ref*, Type type) {
        if (type != Type::ENDED) return;
        button->addTouchEventListener([&](Ref*, Type) { ++replaced; });
        button->removeFromParent();
    });
    tap({200, 300});
    frames(1);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace engine::test
