// The end of a deal: the auto-collect ticks, the landing effect, the card-flight show of the
// win, the all-clear effect and the win's record; and stopping all of it for a new deal.
#include "dialogs/LayerWinEngine.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/layout/CSLoader.h"
#include "scene/LayerMainUI.h"
#include "shell/DialogParts.h"
#include "shell/MusicHelper.h"
#include "shell/uiToolsEffects.h"
#include "table/Tools.h"

namespace {

constexpr const char* SOUND_SHUFFLE = "music/card_shuffle.ogg";
constexpr const char* SOUND_CLEAR = "music/clear_ani.mp3";
constexpr const char* UPDATE_COLLECT_KEY = "updateAutoCollect";
constexpr float COLLECT_TICK = 0.15f;
constexpr const char* XIPAI_KEY = "updateAutoXiPai";
constexpr float XIPAI_TICK = 0.03f;
constexpr int XIPAI_TICKS = 100;

constexpr engine::Size DRAWN_ON{720, 1280};

struct FlightPath {
    engine::Vec2 start;
    std::vector<engine::Vec2> targets;
    float leg;
};

const FlightPath& flightPath(int pattern) {
    static const FlightPath triangle{{110, 460}, {{360, 820}, {610, 460}, {110, 460}}, 0.25f};
    static const FlightPath star{
        {360, 890}, {{160, 360}, {610, 640}, {110, 640}, {560, 360}, {360, 890}}, 0.26f};
    return pattern == 0 ? triangle : star;
}

}  // namespace

// As every button of the table: the click on press, the act on release.
void LayerMainUI::menuAutoCollectCallback(engine::Ref* sender,
                                          engine::Widget::TouchEventType type) {
    DialogParts::onRelease([this] { setAutoCollecting(true); })(sender, type);
}

// The tick runs only while collecting: a table left alone then wakes nobody 7 times a second.
void LayerMainUI::setAutoCollecting(bool on) {
    isAutoCollecting = on;
    if (!on) {
        unschedule(UPDATE_COLLECT_KEY);
    } else if (!isScheduled(UPDATE_COLLECT_KEY)) {
        schedule([this](float dt) { updateAutoCollect(dt); }, COLLECT_TICK, UPDATE_COLLECT_KEY);
    }
}

// A tick waits while the player holds cards, so the piles never change under a picked card.
void LayerMainUI::updateAutoCollect(float) {
    if (isAutoCollecting && !game.hand()) autoCollectPokerToA();
}

void LayerMainUI::autoCollectPokerToA() {
    applyStep(table::Step::collect());
}

void LayerMainUI::addEffectAEffect(engine::Vec2 position) {
    engine::Node* effect = engine::CSLoader::createNode("Node_A_Land_eff.csb");
    if (!effect) return;
    addChild(effect);
    effect->setPosition(position);
    engine::ActionTimeline* timeline =
        uiTools::playTimeLineAni(effect, "Node_A_Land_eff.csb", true);
    timeline->setLastFrameCallFunc([this, effect] { EndOfAEffect(effect); });
}

void LayerMainUI::EndOfAEffect(engine::Node* effect) {
    effect->removeFromParent();
}

void LayerMainUI::addXiPaiAni() {
    game.noteWin();
    xiPaiSoundId = static_cast<int>(MusicHelper::shared()->playEffect(SOUND_SHUFFLE, true));
    xiPaiTick = 0;
    xiPaiPattern = Tools::getRandomInt(100) % 2;
    xiPaiPokers.clear();
    for (int f = table::FOUNDATION_FIRST; f <= table::FOUNDATION_LAST; ++f) {
        xiPaiPokers.insert(xiPaiPokers.end(), pokerPiles[f].begin(), pokerPiles[f].end());
    }
    schedule([this](float dt) { updateAutoXiPai(dt); }, XIPAI_TICK, XIPAI_KEY);
}

void LayerMainUI::updateAutoXiPai(float) {
    if (xiPaiTick < static_cast<int>(xiPaiPokers.size())) {
        ObjPoker* card = xiPaiPokers[xiPaiTick];
        card->setHintOpenCard();
        flyXiPai(card);
    }
    xiPaiTick += 1;
    if (xiPaiTick < XIPAI_TICKS) return;
    if (xiPaiSoundId != -1) MusicHelper::shared()->stopEffect(static_cast<unsigned>(xiPaiSoundId));
    xiPaiSoundId = -1;
    unschedule(XIPAI_KEY);
    for (int f = table::FOUNDATION_FIRST; f <= table::FOUNDATION_LAST; ++f) {
        for (ObjPoker* card : pokerPiles[f]) {
            card->stopAllActions();
            placeAtRest(card);
        }
    }
    xiPaiPokers.clear();
    addEffectAllClear();
}

// The paths are drawn on the upright screen and stretched to the screen's shape.
void LayerMainUI::flyXiPai(ObjPoker* card) {
    const FlightPath& path = flightPath(xiPaiPattern);
    const engine::Size screen = getContentSize();
    const auto onScreen = [screen](engine::Vec2 p) {
        return engine::Vec2(p.x * screen.width / DRAWN_ON.width,
                            p.y * screen.height / DRAWN_ON.height);
    };
    card->setPosition(onScreen(path.start));
    std::vector<engine::FiniteTimeAction*> legs;
    for (engine::Vec2 target : path.targets)
        legs.push_back(engine::MoveTo::create(path.leg, onScreen(target)));
    card->runAction(engine::RepeatForever::create(engine::Sequence::createWithVector(legs)));
}

void LayerMainUI::addEffectAllClear() {
    MusicHelper::shared()->playEffect(SOUND_CLEAR);
    allClearNode->setVisible(true);
    allClearTimeline->setLastFrameCallFunc([this] { EndOfEffectAllClear(); });
    allClearTimeline->gotoFrameAndPlay(0, false);
}

void LayerMainUI::EndOfEffectAllClear() {
    allClearTimeline->clearLastFrameCallFunc();
    allClearNode->setVisible(false);
    ShowGameWin();
}

void LayerMainUI::ShowGameWin() {
    statisicWinData(wonDeal());
    // Made before it is shown, the dialog enters its records and saves the whole win.
    LayerWinEngine* dialog = LayerWinEngine::create();
    // The kept game says so at once: a launch that finds the win still to record would count
    // it again.
    game.winRecorded();
    keepGame();
    if (dialog) addChild(dialog, DIALOG_Z);
}

// A new deal or a replay in the middle of the finish must not leave the show working on
// removed cards or opening a win dialog for the new deal.
void LayerMainUI::stopFinish() {
    unschedule(XIPAI_KEY);
    if (xiPaiSoundId != -1) MusicHelper::shared()->stopEffect(static_cast<unsigned>(xiPaiSoundId));
    xiPaiSoundId = -1;
    xiPaiPokers.clear();
    xiPaiTick = 0;
    if (allClearTimeline) {
        allClearTimeline->clearLastFrameCallFunc();
        allClearTimeline->pause();
    }
    if (allClearNode) allClearNode->setVisible(false);
}
