// The statistics dialog: the tabs, the six figures in their formats, and the reset.
#include "dialogs/LayerStatisic.h"

#include <cstdio>
#include <string>

#include "VandorSDK/VandorSDK.h"
#include "engine/i18n/Translate.h"
#include "records/Statistics.h"
#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"
#include "tools/WinnableDeals.h"
#include "tools/uiRms.h"

namespace {

constexpr float AD_DELAY = 0.5f;

// The tabs in order: all games, draw one, draw three.
records::StatRecord group(int tab) {
    const records::StatRecords stored = records::storedStatistics();
    if (tab == 0) return stored.all;
    return tab == 1 ? stored.oneCard : stored.threeCard;
}

}  // namespace

bool LayerStatisic::init() {
    if (!LayerBase::init()) return false;
    rootNode = DialogParts::open(this, "Scene6_statisics.csb", DialogParts::NO_DIM,
                                 DialogParts::Effect::None);
    if (!rootNode) return false;
    buttons = DialogParts::bindButtons(rootNode, {{"Button_0", [this] { removeFromParent(); }},
                                                  {"Button_1", [this] { tabs.choose(0); }},
                                                  {"Button_2", [this] { tabs.choose(1); }},
                                                  {"Button_3", [this] { tabs.choose(2); }},
                                                  {"Button_4", [this] { resetStatiscData(); }}});
    if (buttons.empty()) return false;
    engine::Button* close = buttons[0].get();
    if (!DialogKeys::attach(this, {DialogKeys::pressing(close), {close}})) return false;
    for (const auto& b : buttons) buttonPositions.push_back(b->getPosition());
    tabs =
        TabStrip({{buttons[1].get(), "res/statistic/btcard0.png", "res/statistic/btcardon0.png"},
                  {buttons[2].get(), "res/statistic/btcard1.png", "res/statistic/btcardon1.png"},
                  {buttons[3].get(), "res/statistic/btcard2.png", "res/statistic/btcardon2.png"}},
                 [this] { updateBtPicData(); });
    valueLabels = DialogParts::numberedChildren<engine::TextAtlas>(rootNode, "AtlasLabel_", 0,
                                                                   records::STAT_COUNT);
    winnableLabel = rootNode->getChildByName<engine::Text*>("Text_value_6");
    if (valueLabels.empty() || !winnableLabel) return false;
    updateBtPicData();
    DialogParts::after(this, AD_DELAY, [this] { showPauseAd(); });
    return true;
}

void LayerStatisic::updateBtPicData() {
    tabs.paint();
    const records::StatRecord figures = group(tabs.current());
    for (int k = 0; k < records::STAT_COUNT; ++k)
        valueLabels[k]->setString(records::statText(k, figures[k]));
    // The tabs are the groups of the file: all, draw one, draw three.
    const WinnableDeals::Record& deals = WinnableDeals::get();
    char line[64];
    // TRANSLATORS: deals the solver proved winnable, of those it decided, e.g. "12 of 14".
    std::snprintf(line, sizeof line, engine::tr("%d of %d").c_str(), deals.winnable[tabs.current()],
                  deals.judged[tabs.current()]);
    winnableLabel->setString(line);
}

// Saved at once: a reset the player asked for must not come undone when the app is closed
// before the next deal.
void LayerStatisic::resetStatiscData() {
    records::clearAll(records::storedStatistics());
    uiRms::writeRMS();
    WinnableDeals::clearCounts();
    updateBtPicData();
}

void LayerStatisic::showPauseAd() {
    VandorSDK::showFullAd("custom");
}
