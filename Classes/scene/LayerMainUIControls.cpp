// The controls around the cards: the bottom bar's six buttons and its slide, the back key, the
// theme and left-handed switches, and the timed tutorial offer and advertisement.
#include <cstring>

#include "VandorSDK/VandorSDK.h"
#include "daily/LayerDaily.h"
#include "dialogs/LayerHelpTeach.h"
#include "dialogs/LayerPauseGame.h"
#include "dialogs/LayerSet.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/event/EventListener.h"
#include "scene/LayerMainUI.h"
#include "shell/DialogParts.h"
#include "tools/uiData.h"
#include "tools/uiRms.h"

namespace {

constexpr float SLIDE_TIME = 0.3f;
constexpr float SLIDE_TURN = 180;  // the slide button points the other way while the bar is away
constexpr float TEACH_DELAY = 1.2f;
constexpr float AD_DELAY = 1.5f;

}  // namespace

// In the order of DownButton.
void LayerMainUI::bindDownButtons() {
    downButtons = DialogParts::bindButtons(
        downPanel,
        {{DOWN_BUTTON_NAMES[SETTINGS_BUTTON], [this] { openFromBar(&LayerMainUI::showLayerSet); }},
         {DOWN_BUTTON_NAMES[DAILY_BUTTON], [this] { openFromBar(&LayerMainUI::showLayerDaily); }},
         {DOWN_BUTTON_NAMES[PAUSE_BUTTON], [this] { openFromBar(&LayerMainUI::ShowGamePause); }},
         {DOWN_BUTTON_NAMES[HINT_BUTTON], [this] { ShowHint(); }},
         {DOWN_BUTTON_NAMES[UNDO_BUTTON], [this] { moveUndo(); }},
         {DOWN_BUTTON_NAMES[SLIDE_BUTTON], [this] { modifyDownUI(); }}});
}

// The bar's dialogs lie under a banner of their own.
void LayerMainUI::openFromBar(void (LayerMainUI::*show)()) {
    (this->*show)();
    VandorSDK::showBanner(VandorSDK::BANNER_UNDER_DIALOG);
}

void LayerMainUI::menuCloseCallback(engine::Ref*, engine::Widget::TouchEventType) {}
void LayerMainUI::menuPlayCallback(engine::Ref*, engine::Widget::TouchEventType) {}

// A second call during the slide turns it round from where it is.
void LayerMainUI::modifyDownUI() {
    isDownPanelHidden = !isDownPanelHidden;
    downPanel->stopAllActions();
    engine::Button* slide = downButtons[SLIDE_BUTTON].get();
    slide->stopAllActions();
    downPanel->runAction(
        engine::MoveTo::create(SLIDE_TIME, isDownPanelHidden ? barHiddenAt() : barShownAt));
    slide->runAction(
        engine::RotateTo::create(SLIDE_TIME, slideTurn + (isDownPanelHidden ? SLIDE_TURN : 0)));
}

// A bar along the foot slides down by its height, a rail at the side off by its width.
engine::Vec2 LayerMainUI::barHiddenAt() const {
    const engine::Size size = downPanel->getContentSize();
    return barShownAt + (size.width >= size.height ? engine::Vec2(0, -size.height)
                                                   : engine::Vec2(size.width, 0));
}

void LayerMainUI::placeBarAtRest() {
    engine::Button* slide = downButtons[SLIDE_BUTTON].get();
    downPanel->stopAllActions();
    slide->stopAllActions();
    downPanel->setPosition(isDownPanelHidden ? barHiddenAt() : barShownAt);
    slide->setRotation(slideTurn + (isDownPanelHidden ? SLIDE_TURN : 0));
}

// The back key asks to quit under any dialog, as on the phone; the host decides what that means.
// Esc reaches the table only when no dialog took it.
void LayerMainUI::onKeyReleased(int keyCode, engine::Event*) {
    if (keyCode == engine::kKeyCodeBack) {
        VandorSDK::onQuit();
        return;
    }
    const std::optional<KeyAction> action = keyActionFor(KeyScreen::Table, keyCode);
    if (action && actsOnRelease(*action) && !hasDialogOpen()) runKeyAction(*action);
}

// Shortcuts act as the key goes down, with the modifiers held then: Ctrl let go a moment before
// Z is still Ctrl+Z.
void LayerMainUI::onKeyPressed(int keyCode, engine::Event*) {
    if (hasDialogOpen()) return;
    const std::optional<KeyAction> action = keyActionFor(KeyScreen::Table, keyCode);
    if (action && !actsOnRelease(*action)) runKeyAction(*action);
}

// Dialogs lie above everything on the table and find it again as their parent.
void LayerMainUI::showLayerSet() {
    if (auto* dialog = LayerSet::create()) addChild(dialog, DIALOG_Z);
}
void LayerMainUI::showLayerDaily() {
    if (auto* dialog = LayerDaily::create()) addChild(dialog, DIALOG_Z);
}
void LayerMainUI::ShowGamePause() {
    if (auto* dialog = LayerPauseGame::create()) addChild(dialog, DIALOG_Z);
}
void LayerMainUI::ShowLayerHelpTeach() {
    if (auto* dialog = LayerHelpTeach::create()) addChild(dialog, DIALOG_Z);
}

void LayerMainUI::chageThemesMode() {
    bgSprite->setTexture(clothImage());
    for (const auto& pile : pokerPiles) {
        for (ObjPoker* card : pile) card->loadThemesTexture(uiData::pokerMode);
    }
}

// Columns mirror at once; every card keeps its pile, its height and its spacing.
void LayerMainUI::changeLeftHanded() {
    std::memcpy(LIST_XY, pileSpotsInUse(), sizeof LIST_XY);
    for (const auto& pile : pokerPiles) {
        for (ObjPoker* card : pile) placeAtRest(card);
    }
    placePileWidgets(rootNode, LIST_XY);
}

void LayerMainUI::showDelayTeach() {
    if (uiData::teachIndex != 0) return;
    uiData::teachIndex = 1;
    uiRms::writeRMS();
    runAction(engine::Sequence::create(engine::DelayTime::create(TEACH_DELAY),
                                       engine::CallFunc::create([this] { ShowLayerHelpTeach(); })));
}

void LayerMainUI::showDelayAd() {
    runAction(engine::Sequence::create(engine::DelayTime::create(AD_DELAY),
                                       engine::CallFunc::create([this] { showCustomAd(); })));
}

void LayerMainUI::showCustomAd() {
    VandorSDK::showFullAd("custom");
}
