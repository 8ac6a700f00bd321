// The themes dialog: shown at full size at once; nothing is saved or redrawn on the table here.
#include "dialogs/LayerThemes.h"

#include "dialogs/LayerSet.h"
#include "engine/ui/ListView.h"
#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"
#include "shell/uiToolsEffects.h"
#include "tools/uiData.h"

namespace {

constexpr int THEME_COUNT = 3;
constexpr int EFFECT_Z = 1;

}  // namespace

bool LayerThemes::init() {
    if (!LayerBase::init()) return false;
    rootNode =
        DialogParts::open(this, "Layer_Themes.csb", DialogParts::DIM, DialogParts::Effect::None);
    if (!rootNode) return false;
    engine::Button* close =
        DialogParts::bindButton(rootNode, "Button_Close", [this] { removeFromParent(); });
    if (!close) return false;
    auto* list = rootNode->getChildByName<engine::ListView*>("ListView_list");
    if (!list) return false;
    buttons = DialogParts::bindButtons(list, {{"Button_0", [this] { choose(0); }},
                                              {"Button_1", [this] { choose(1); }},
                                              {"Button_2", [this] { choose(2); }}});
    if (buttons.empty()) return false;
    themeEffectNode = buttons[0]->getChildByName("ProjectNode_eff");
    if (!themeEffectNode) return false;
    // A theme outside 0..2 leaves the frame where the layout put it, on the first theme.
    if (uiData::pokerMode >= 0 && uiData::pokerMode < THEME_COUNT) {
        uiTools::moveNodeToNodeChild(themeEffectNode, buttons[uiData::pokerMode].get(), EFFECT_Z);
    }
    uiTools::playTimeLineAni(themeEffectNode, "Node_Themes_eff1.csb", true);
    return DialogKeys::attach(this, {DialogKeys::pressing(close), {close}}) != nullptr;
}

void LayerThemes::choose(int theme) {
    uiData::pokerMode = theme;
    uiTools::moveNodeToNodeChild(themeEffectNode, buttons[theme].get(), EFFECT_Z);
    if (auto* settings = dynamic_cast<LayerSet*>(getParent())) settings->updateShowMode();
}
