// The win dialog's record update, labels, delayed step and its two buttons.
#include "dialogs/LayerWinEngine.h"

#include "VandorSDK/VandorSDK.h"
#include "dialogs/LayerSubmit.h"
#include "engine/event/Event.h"
#include "engine/event/EventListener.h"
#include "records/RecordsText.h"
#include "records/TopTen.h"
#include "scene/LayerMainUI.h"
#include "shell/DialogKeys.h"
#include "shell/DialogParts.h"
#include "shell/MusicHelper.h"
#include "tools/uiData.h"
#include "tools/uiRms.h"
#include "tools/uiTools.h"

namespace {

constexpr const char* LAYOUT = "Scene8_win.csb";
constexpr float AD_DELAY = 0.5f;

}  // namespace

LayerWinEngine::LayerWinEngine() : drawThree(uiData::C_OnOff[uiData::DRAW_THREE]) {
    enterDayBest(uiData::curScore);
    enterModeBest(uiData::curScore, drawThree ? table::DrawMode::Three : table::DrawMode::One,
                  records::timeStampNow());
    uiRms::writeRMS();
}

void LayerWinEngine::enterDayBest(int score) {
    if (uiData::dailyTopScore < score) uiData::dailyTopScore = score;
}

void LayerWinEngine::enterModeBest(int score, table::DrawMode draw, const std::string& stamp) {
    if (draw == table::DrawMode::Three) {
        records::enterModeBest(uiData::highScore3Card,
                               {uiData::scoreTop3Card, uiData::scoreTopTime3Card}, score, stamp);
    } else {
        records::enterModeBest(uiData::highScore, {uiData::scoreTop, uiData::scoreTopTime}, score,
                               stamp);
    }
}

bool LayerWinEngine::init() {
    if (!LayerBase::init()) return false;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](int code, engine::Event* e) { onKeyReleased(code, e); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);

    layoutRoot = DialogParts::open(this, LAYOUT, DialogParts::DIM_WIDE, DialogParts::Effect::Grows,
                                   DialogParts::Timeline::Loops);
    if (!layoutRoot) return false;
    scoreLabel = layoutRoot->getChildByName<engine::TextAtlas*>("AtlasLabel_sore");
    timeLabel = layoutRoot->getChildByName<engine::TextAtlas*>("AtlasLabel_time");
    stepLabel = layoutRoot->getChildByName<engine::TextAtlas*>("AtlasLabel_step");
    highScoreLabel = layoutRoot->getChildByName<engine::TextAtlas*>("AtlasLabel_highscore");
    buttons = DialogParts::bindButtons(layoutRoot, {{"Button_1", [this] { removeFromParent(); }},
                                                    {"Button_2", [this] { dealNext(); }}});
    if (buttons.empty() || !scoreLabel || !timeLabel || !stepLabel || !highScoreLabel) return false;
    // Esc and Enter close it over the finished game, as its first button does.
    engine::Button* close = buttons[0].get();
    if (!DialogKeys::attach(this, {DialogKeys::pressing(close), {close}})) return false;

    DialogParts::after(this, AD_DELAY, [this] { ShowAd(); });
    scheduleUpdate();
    updateShowScore();
    MusicHelper::shared()->playEffect("sound/hwin.ogg");
    return true;
}

void LayerWinEngine::update(float) {
    updateShowScore();
}

void LayerWinEngine::updateShowScore() {
    scoreLabel->setString(records::scoreText(uiData::curScore));
    highScoreLabel->setString(
        records::scoreText(drawThree ? uiData::highScore3Card : uiData::highScore));
    timeLabel->setString(records::minutesSeconds(uiData::curTimeInGame, '.'));
    stepLabel->setString(records::scoreText(uiData::curMoveStep));
}

void LayerWinEngine::ShowAd() {
    showSubmitLayer();
    VandorSDK::showFullAd("passlevel");
    uiRms::writeRMS();
}

void LayerWinEngine::showSubmitLayer() {
    if (LayerMainUI::gameModeID != LayerMainUI::DAILY_MODE) return;
    if (auto* submit = LayerSubmit::create()) addChild(submit, LayerMainUI::DIALOG_Z);
}

// The next deal is a plain one: limited passes go off before it is dealt.
void LayerWinEngine::dealNext() {
    uiData::C_OnOff[uiData::LIMITED_PASSES] = false;
    if (auto* table = dynamic_cast<LayerMainUI*>(getParent())) table->newGame();
    removeFromParent();
}

// The back key asks to quit once: the table below must not ask again.
void LayerWinEngine::onKeyReleased(int keyCode, engine::Event* event) {
    if (keyCode != engine::kKeyCodeBack) return;
    if (event) event->stopPropagation();
    VandorSDK::onQuit();
}
