// The title hands the table's layout to the backend to measure its texts ahead once its intro
// is over, and to make it ahead when Play is pressed, once the pressed button is shown; not when
// the release has already opened the table.
#include "scene/LayerLogo.h"

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/DrawAhead.h"
#include "engine/ui/Widget.h"
#include "scene/LayerMainUI.h"

namespace {

class TitlePlayTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        uiData::teachIndex = 1;
        engine::Director* director = engine::Director::getInstance();
        director->replaceScene(LayerLogo::createScene());
        frames(1);
        logo = dynamic_cast<LayerLogo*>(director->getRunningScene()->getChildren().front());
        ASSERT_NE(logo, nullptr);
        // As in the window: work after the frame waits for the end of the loop's pass.
        director->setHostRunsWorkAfterFrame(true);
        engine::setDrawAhead([this](engine::Node&, engine::Ahead what) {
            ++(what == engine::Ahead::Everything ? handedOver : measuredAhead);
        });
    }
    void TearDown() override {
        engine::setDrawAhead(nullptr);
        SceneFixture::TearDown();
    }
    void play(engine::Widget::TouchEventType type) { logo->menuPlayCallback(nullptr, type); }

    LayerLogo* logo = nullptr;
    int handedOver = 0;
    int measuredAhead = 0;
};

TEST_F(TitlePlayTest, ThePressHandsTheTableLayoutOverAfterItsFrame) {
    play(engine::Widget::TouchEventType::BEGAN);
    frames(1);
    EXPECT_EQ(handedOver, 0) << "not before the pressed button is shown";
    engine::Director::getInstance()->runWorkAfterFrame();
    EXPECT_EQ(handedOver, 1);
}

TEST_F(TitlePlayTest, AReleaseInTheSamePassOpensTheTableWithNothingMadeAhead) {
    play(engine::Widget::TouchEventType::BEGAN);
    play(engine::Widget::TouchEventType::ENDED);
    frames(1);
    ASSERT_NE(LayerMainUI::running(), nullptr);
    engine::Director::getInstance()->runWorkAfterFrame();
    EXPECT_EQ(handedOver, 0);
}

TEST_F(TitlePlayTest, TheTableIsMeasuredAheadOnceTheIntroIsOverAndOnlyThen) {
    frames(30);
    engine::Director::getInstance()->runWorkAfterFrame();
    EXPECT_EQ(measuredAhead, 0) << "during the intro";
    for (int i = 0; i < 5 * 60; ++i) {
        frames(1);
        engine::Director::getInstance()->runWorkAfterFrame();
    }
    EXPECT_EQ(measuredAhead, 1) << "the title's pulse loops: once is enough";
    EXPECT_EQ(handedOver, 0);
}

}  // namespace
