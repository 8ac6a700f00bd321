// The title scene: intro animation then its loop, the save read and music started on the first
// frame, Play leading to the table after the once-a-day check.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "shell/LayerBase.h"

class LayerLogo : public LayerBase {
  public:
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(LayerLogo);
    // The title's pictures, for decoding them while the window opens; asked before launch,
    // when "res" is not yet a search path.
    static std::vector<std::string> firstImages();

    bool init() override;
    void update(float dt) override;

    void EndOfAction();
    void onKeyReleased(int keyCode, engine::Event* event);
    void onKeyPressed(int keyCode, engine::Event* event);
    void menuPlayCallback(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The day-change rule: a new calendar day resets the daily best and rebuilds its list.
    static void checkIsFirtLogin();

  private:
    int frameCount = 0;
    engine::ActionTimeline* titleTimeline = nullptr;
    engine::Button* play = nullptr;
};
