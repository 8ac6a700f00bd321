// The top scores dialog: the successive records of draw-one and draw-three play, ten rows
// each with the moment they were set, chosen by two tabs.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "shell/LayerBase.h"
#include "shell/TabStrip.h"

class LayerTop : public LayerBase {
  public:
    ENGINE_CREATE_FUNC(LayerTop)
    ~LayerTop() override = default;
    bool init() override;

    void updateBtPicData();
    void showPauseAd();

    engine::TextAtlas* getScoreLabel(int row) const { return scoreLabels.at(row); }
    engine::TextAtlas* getTimeLabel(int row) const { return timeLabels.at(row); }
    engine::Button* getButton(int index) const { return buttons.at(index).get(); }
    int getTabIndex() const { return tabs.current(); }

  protected:
    LayerTop() = default;

  private:
    std::vector<engine::RefPtr<engine::Button>> buttons;
    std::vector<engine::Vec2> buttonPositions;
    TabStrip tabs;
    std::vector<engine::TextAtlas*> scoreLabels;
    std::vector<engine::TextAtlas*> timeLabels;
};
