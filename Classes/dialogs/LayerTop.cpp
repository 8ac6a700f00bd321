// The top scores dialog: the tabs and the rows of the table shown.
#include "dialogs/LayerTop.h"

#include <string>

#include "VandorSDK/VandorSDK.h"
#include "records/RecordsText.h"
#include "records/TopTen.h"
#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"
#include "tools/uiData.h"

namespace {

constexpr float AD_DELAY = 0.5f;

}  // namespace

bool LayerTop::init() {
    if (!LayerBase::init()) return false;
    rootNode = DialogParts::open(this, "Scene6_topScore.csb", DialogParts::DIM_WIDE,
                                 DialogParts::Effect::None);
    if (!rootNode) return false;
    buttons = DialogParts::bindButtons(rootNode, {{"Button_0", [this] { removeFromParent(); }},
                                                  {"Button_1", [this] { tabs.choose(0); }},
                                                  {"Button_2", [this] { tabs.choose(1); }}});
    if (buttons.empty()) return false;
    engine::Button* close = buttons[0].get();
    if (!DialogKeys::attach(this, {DialogKeys::pressing(close), {close}})) return false;
    for (const auto& b : buttons) buttonPositions.push_back(b->getPosition());
    tabs = TabStrip({{buttons[1].get(), "res/topscore/btcard1.png", "res/topscore/btcardon1.png"},
                     {buttons[2].get(), "res/topscore/btcard2.png", "res/topscore/btcardon2.png"}},
                    [this] { updateBtPicData(); });
    // Scores in AtlasLabel_0..9, their moments in AtlasLabel_20..29.
    scoreLabels = DialogParts::numberedChildren<engine::TextAtlas>(rootNode, "AtlasLabel_", 0,
                                                                   records::TOP_ENTRIES);
    timeLabels = DialogParts::numberedChildren<engine::TextAtlas>(rootNode, "AtlasLabel_", 20,
                                                                  records::TOP_ENTRIES);
    if (scoreLabels.empty() || timeLabels.empty()) return false;
    updateBtPicData();
    DialogParts::after(this, AD_DELAY, [this] { showPauseAd(); });
    return true;
}

void LayerTop::updateBtPicData() {
    tabs.paint();
    const records::TopTen shown =
        tabs.current() == 0 ? records::TopTen{uiData::scoreTop, uiData::scoreTopTime}
                            : records::TopTen{uiData::scoreTop3Card, uiData::scoreTopTime3Card};
    for (int r = 0; r < records::TOP_ENTRIES; ++r) {
        scoreLabels[r]->setString(records::scoreOrEmpty(shown.scores[r]));
        timeLabels[r]->setString(shown.labels[r]);
    }
}

void LayerTop::showPauseAd() {
    VandorSDK::showFullAd("custom");
}
