// The title scene: intro animation then its loop, music from the first frame, Play leading to
// the table after the once-a-day check.
#pragma once

#include "LayerBase.h"
#include "engine/core/Scene.h"
#include "engine/layout/ActionTimeline.h"

class LayerLogo : public LayerBase {
  public:
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(LayerLogo);

    bool init() override;
    void update(float dt) override;

    void EndOfAction();
    void onKeyReleased(int keyCode, engine::Event* event);
    void menuPlayCallback(engine::Ref* sender, engine::Widget::TouchEventType type);
    // The day-change rule: a new calendar day resets the daily best and rebuilds its list.
    static void checkIsFirtLogin();

  private:
    int frameCount = 0;
    engine::ActionTimeline* titleTimeline = nullptr;
};
