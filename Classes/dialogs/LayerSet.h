// The settings dialog: seven switches, "Winnable deals only", the card theme, the language, the
// way to the rate and rules dialogs, and Install where the host offers it. Draw three, limited
// passes and left-handed change the running table at once.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "shell/LayerBase.h"
#include "tools/uiData.h"

class LayerSet : public LayerBase {
  public:
    ENGINE_CREATE_FUNC(LayerSet)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Button 8 shows the theme uiData::pokerMode; the themes dialog calls this on each choice.
    void updateShowMode();
    void uiExitAction();
    void uiExitActionEnd(engine::Node* node);
    void showSetAd(engine::Node* node);

  protected:
    LayerSet() = default;

  private:
    // Button n (1..7) shows and turns the switch n - 1.
    engine::Button* switchButton(uiData::Switch s) const;
    void showSwitch(uiData::Switch s);
    void toggle(uiData::Switch s);
    void showWinnableOnly();
    void toggleWinnableOnly();
    void applyToTable(uiData::Switch s);
    void saveAndClose();
    void showLanguage();
    void nextLanguage();
    void showInstall();
    void openAbove(engine::Node* overlay);

    std::vector<engine::RefPtr<engine::Button>> buttons;
    std::vector<engine::Vec2> buttonPositions;
};
