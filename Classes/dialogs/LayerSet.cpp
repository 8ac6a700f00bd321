// The settings dialog. Switches: 1 music, 2 sound, 3 draw three, 4 limited passes,
// 5 auto-collect, 6 left-handed, 7 show timer; a toggle is saved with the next write. Button 11
// steps through the languages, kept beside the save; button 12 is "Winnable deals only", kept
// beside the save too and written at once; button 13, Install, shows beside Done only while the
// host offers to install the game (a browser that can).
#include "dialogs/LayerSet.h"

#include <string>

#include "VandorSDK/VandorSDK.h"
#include "dialogs/LayerHowToPlay.h"
#include "dialogs/LayerRate.h"
#include "dialogs/LayerThemes.h"
#include "engine/core/InstallOffer.h"
#include "engine/i18n/Retranslate.h"
#include "engine/i18n/Translate.h"
#include "scene/LayerMainUI.h"
#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"
#include "shell/LanguageChoice.h"
#include "shell/MusicHelper.h"
#include "shell/uiToolsEffects.h"
#include "tools/WinnableDeals.h"
#include "tools/uiRms.h"

namespace {

// The button that shows the card theme and opens the themes dialog.
constexpr int THEME_BUTTON = 8;
// The button that names the language in use and steps to the next.
constexpr int LANGUAGE_BUTTON = 11;
// The "Winnable deals only" switch, whose flag lives beside the save, not in C_OnOff.
constexpr int WINNABLE_ONLY_BUTTON = 12;
// Install, hidden in the layout: shown, it stands beside Done, which moves aside for it.
constexpr int INSTALL_BUTTON = 13;

const char* switchImage(bool on) {
    return on ? "res/uiset/on.png" : "res/uiset/off.png";
}

}  // namespace

bool LayerSet::init() {
    if (!LayerBase::init()) return false;
    rootNode = DialogParts::open(this, "Scene_set.csb", DialogParts::DIM,
                                 DialogParts::Effect::Grows, DialogParts::Timeline::Still,
                                 [this](engine::Node* node) { showSetAd(node); });
    if (!rootNode) return false;
    buttons = DialogParts::bindButtons(
        rootNode, {{"Button_0", [this] { saveAndClose(); }},
                   {"Button_1", [this] { toggle(uiData::MUSIC); }},
                   {"Button_2", [this] { toggle(uiData::SOUND); }},
                   {"Button_3", [this] { toggle(uiData::DRAW_THREE); }},
                   {"Button_4", [this] { toggle(uiData::LIMITED_PASSES); }},
                   {"Button_5", [this] { toggle(uiData::AUTO_COLLECT); }},
                   {"Button_6", [this] { toggle(uiData::LEFT_HANDED); }},
                   {"Button_7", [this] { toggle(uiData::SHOW_TIMER); }},
                   {"Button_8", [this] { openAbove(LayerThemes::create()); }},
                   {"Button_9", [this] { openAbove(LayerRate::create()); }},
                   {"Button_10", [this] { openAbove(LayerHowToPlay::create()); }},
                   {"Button_11", [this] { nextLanguage(); }},
                   {"Button_12", [this] { toggleWinnableOnly(); }},
                   {"Button_13", [] { engine::InstallOffer::take(); }}});
    if (buttons.empty()) return false;
    engine::Button* done = buttons[0].get();
    if (!DialogKeys::attach(this, {DialogKeys::pressing(done), {done}})) return false;
    for (const auto& button : buttons) buttonPositions.push_back(button->getPosition());
    for (int s = 0; s < uiData::SWITCH_COUNT; ++s) showSwitch(static_cast<uiData::Switch>(s));
    showWinnableOnly();
    updateShowMode();
    showLanguage();
    return true;
}

// The offer may come or go while the dialog is open: a browser makes it when it likes, and
// taking it uses it up.
void LayerSet::onEnter() {
    LayerBase::onEnter();
    engine::InstallOffer::watch([this] { showInstall(); });
    showInstall();
}

void LayerSet::onExit() {
    engine::InstallOffer::watch(nullptr);
    LayerBase::onExit();
}

void LayerSet::showSetAd(engine::Node*) {}

void LayerSet::updateShowMode() {
    buttons[THEME_BUTTON]->loadTextureNormal("res/uiset/pokermode" +
                                             std::to_string(uiData::pokerMode) + ".png");
}

engine::Button* LayerSet::switchButton(uiData::Switch s) const {
    return buttons[s + 1].get();
}

void LayerSet::showSwitch(uiData::Switch s) {
    switchButton(s)->loadTextureNormal(switchImage(uiData::C_OnOff[s]));
}

void LayerSet::showWinnableOnly() {
    buttons[WINNABLE_ONLY_BUTTON]->loadTextureNormal(switchImage(WinnableDeals::get().only));
}

// The deal on the table stays; the next new games are the ones proven winnable.
void LayerSet::toggleWinnableOnly() {
    WinnableDeals::setOnly(!WinnableDeals::get().only);
    showWinnableOnly();
    if (auto* table = dynamic_cast<LayerMainUI*>(getParent())) table->winnableDealsOnlyChanged();
}

void LayerSet::toggle(uiData::Switch s) {
    uiData::C_OnOff[s] = !uiData::C_OnOff[s];
    showSwitch(s);
    applyToTable(s);
}

void LayerSet::showLanguage() {
    const LanguageChoice::Option& option = LanguageChoice::options()[LanguageChoice::current()];
    // TRANSLATORS: the settings button that changes the language, with the one in use.
    buttons[LANGUAGE_BUTTON]->setTitleText(engine::tr("Language") + ": " +
                                           (option.name ? option.name : engine::tr("System")));
}

void LayerSet::nextLanguage() {
    const auto& options = LanguageChoice::options();
    LanguageChoice::choose(options[(LanguageChoice::current() + 1) % options.size()].code);
    // The table under the dialog changes language with it, not at the next launch.
    engine::Node* root = this;
    while (root->getParent()) root = root->getParent();
    engine::retranslateTree(*root);
    showLanguage();
}

void LayerSet::showInstall() {
    const bool offered = engine::InstallOffer::available();
    buttons[INSTALL_BUTTON]->setVisible(offered);
    // Done and Install side by side, as far either side of Done's own place.
    const engine::Vec2 done = buttonPositions[0];
    const float installX = buttonPositions[INSTALL_BUTTON].x;
    buttons[0]->setPosition({offered ? 2 * done.x - installX : done.x, done.y});
}

void LayerSet::saveAndClose() {
    uiRms::writeRMS();
    if (auto* table = dynamic_cast<LayerMainUI*>(getParent())) table->chageThemesMode();
    uiExitAction();
}

void LayerSet::openAbove(engine::Node* overlay) {
    if (overlay) addChild(overlay, DialogParts::OVERLAY_Z);
}

// What a switch changes beyond its own flag. The sound switches act on the audio at once; the
// rule switches deal anew and close; left-handed re-lays the same deal and closes.
void LayerSet::applyToTable(uiData::Switch s) {
    if (s == uiData::MUSIC || s == uiData::SOUND) {
        MusicHelper::shared()->applySettings();
        return;
    }
    auto* table = dynamic_cast<LayerMainUI*>(getParent());
    if (!table) return;
    switch (s) {
        case uiData::DRAW_THREE:
        case uiData::LIMITED_PASSES:
            table->newGame();
            if (uiData::C_OnOff[s]) LayerMainUI::gameModeID = LayerMainUI::CUSTOM_RULES_MODE;
            uiExitAction();
            break;
        case uiData::AUTO_COLLECT:
            table->applyAutoCollectSetting();
            break;
        case uiData::LEFT_HANDED:
            table->changeLeftHanded();
            // Closing here skips the close button's write, and no deal follows to save it.
            uiRms::writeRMS();
            uiExitAction();
            break;
        case uiData::SHOW_TIMER:
            table->applyTimerVisibility();
            break;
        default:
            break;
    }
}

void LayerSet::uiExitAction() {
    uiTools::uiExitEffect(this, [this](engine::Node* node) { uiExitActionEnd(node); });
}

void LayerSet::uiExitActionEnd(engine::Node*) {
    removeFromParent();
    VandorSDK::showBanner(VandorSDK::BANNER_TABLE);
}
