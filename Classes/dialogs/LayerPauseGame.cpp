// The game menu: each deal button gives the table its new deal and closes the menu at once;
// the record buttons open their dialogs above it; a touch elsewhere closes it with the effect.
#include "dialogs/LayerPauseGame.h"

#include "VandorSDK/VandorSDK.h"
#include "dialogs/LayerStatisic.h"
#include "dialogs/LayerTop.h"
#include "scene/LayerMainUI.h"
#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"
#include "shell/uiToolsEffects.h"
#include "tools/uiData.h"

bool LayerPauseGame::init() {
    if (!LayerBase::init()) return false;
    rootNode = DialogParts::open(this, "Scene_Pause_Game.csb", DialogParts::DIM);
    if (!rootNode) return false;
    buttons = DialogParts::bindButtons(
        rootNode, {{"Button_1", [this] { dealAndLeave(Deal::New); }},
                   {"Button_2", [this] { dealAndLeave(Deal::Replay); }},
                   {"Button_3", [this] { dealAndLeave(Deal::HuoJu); }},
                   {"Button_4", [this] { openAbove(LayerStatisic::create()); }},
                   {"Button_5", [this] { openAbove(LayerTop::create()); }}});
    if (buttons.empty()) return false;
    // Esc leaves as a tap beside the buttons does.
    return DialogKeys::attach(this, {[this] { uiExitAction(); }, {buttons[0].get()}}) != nullptr;
}

// The base claims every touch no button took, so a touch on the dim closes the menu when it
// ends.
void LayerPauseGame::onTouchEnded(engine::Touch*, engine::Event*) {
    uiExitAction();
}

void LayerPauseGame::openAbove(engine::Node* records) {
    if (records) addChild(records, DialogParts::OVERLAY_Z);
}

void LayerPauseGame::dealAndLeave(Deal deal) {
    auto* table = dynamic_cast<LayerMainUI*>(getParent());
    if (!table) return;
    // The replay keeps the rules of the deal it repeats; the other two start plain games.
    switch (deal) {
        case Deal::New:
            table->dealNewFromMenu();
            break;
        case Deal::Replay:
            table->replayGame();
            break;
        case Deal::HuoJu:
            uiData::C_OnOff[uiData::LIMITED_PASSES] = false;
            table->replayHuoJuGame();
            break;
    }
    table->showDelayAd();
    // The table holds the last reference: nothing of this dialog is touched after this line.
    removeFromParent();
    VandorSDK::showBanner(VandorSDK::BANNER_TABLE);
}

void LayerPauseGame::uiExitAction() {
    uiTools::uiExitEffect(this, [this](engine::Node* node) { uiExitActionEnd(node); });
}

void LayerPauseGame::uiExitActionEnd(engine::Node*) {
    removeFromParent();
    VandorSDK::showBanner(VandorSDK::BANNER_TABLE);
}
