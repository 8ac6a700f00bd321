// The name entry after a daily win: the typed name becomes the player's name in the daily
// top-10 table and the win's score is entered under it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "shell/LayerBase.h"

class LayerSubmit : public LayerBase {
  public:
    // Whole UTF-8 characters a name may hold, whatever the layout asks for.
    static constexpr int kMaxNameLength = 16;

    ENGINE_CREATE_FUNC(LayerSubmit)
    bool init() override;
    void uiExitAction();

    engine::TextField* getNameField() const { return nameField; }
    engine::Button* getButton(int index) const { return buttons.at(index).get(); }

  protected:
    LayerSubmit() = default;

  private:
    void submit();

    std::vector<engine::RefPtr<engine::Button>> buttons;
    engine::TextField* nameField = nullptr;
};
