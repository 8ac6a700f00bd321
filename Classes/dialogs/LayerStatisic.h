// The statistics dialog: six figures of all games, draw-one or draw-three games, chosen by
// tabs, the line of how many of those deals the solver proved winnable, and a reset of all.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "shell/LayerBase.h"
#include "shell/TabStrip.h"

class LayerStatisic : public LayerBase {
  public:
    ENGINE_CREATE_FUNC(LayerStatisic)
    ~LayerStatisic() override = default;
    bool init() override;

    void updateBtPicData();
    void resetStatiscData();
    void showPauseAd();

    engine::TextAtlas* getValueLabel(int index) const { return valueLabels.at(index); }
    engine::Text* getWinnableLabel() const { return winnableLabel; }
    engine::Button* getButton(int index) const { return buttons.at(index).get(); }
    int getTabIndex() const { return tabs.current(); }

  protected:
    LayerStatisic() = default;

  private:
    std::vector<engine::RefPtr<engine::Button>> buttons;
    std::vector<engine::Vec2> buttonPositions;
    TabStrip tabs;
    std::vector<engine::TextAtlas*> valueLabels;
    engine::Text* winnableLabel = nullptr;
};
