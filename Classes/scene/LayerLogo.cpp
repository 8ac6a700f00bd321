// The title scene: its animations, the first frame's save read and music, and Play.
#include "scene/LayerLogo.h"

#include "VandorSDK/VandorSDK.h"
#include "daily/LayerDailyTop.h"
#include "engine/core/Director.h"
#include "engine/core/DrawAhead.h"
#include "engine/core/ImagePrefetch.h"
#include "engine/core/Log.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "scene/LayerMainUI.h"
#include "shell/KeyBindings.h"
#include "shell/MusicHelper.h"
#include "tools/uiData.h"
#include "tools/uiRms.h"
#include "tools/uiTools.h"

engine::Scene* LayerLogo::createScene() {
    LayerLogo* layer = LayerLogo::create();
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

bool LayerLogo::init() {
    if (!LayerBase::init()) return false;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](int code, engine::Event* e) { onKeyReleased(code, e); };
    keys->onKeyPressed = [this](int code, engine::Event* e) { onKeyPressed(code, e); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);

    rootNode = engine::CSLoader::createNode("Scene6_main.csb");
    engine::Node* panel = rootNode ? rootNode->getChildByName("Panel_m") : nullptr;
    play = panel ? panel->getChildByName<engine::Button*>("Button_play") : nullptr;
    // Without its layout (a broken install) the title cannot be played: refuse to start.
    if (!play) {
        engine::log("LayerLogo: \"Scene6_main.csb\" with Panel_m/Button_play is missing");
        return false;
    }
    // The rays fill a landscape screen around the upright title.
    addPage(rootNode, "Sprite_bg");
    play->addTouchEventListener([this](engine::Ref* sender, engine::Widget::TouchEventType type) {
        menuPlayCallback(sender, type);
    });

    titleTimeline = engine::CSLoader::createTimeline("Scene6_main.csb");
    rootNode->runAction(titleTimeline);
    titleTimeline->setLastFrameCallFunc([this] { EndOfAction(); });
    titleTimeline->play("animation0", false);
    scheduleUpdate();
    return true;
}

std::vector<std::string> LayerLogo::firstImages() {
    return engine::CSLoader::imagesOf("res/Scene6_main.csb");
}

void LayerLogo::update(float) {
    if (++frameCount != 1) return;
    // The save is read now rather than at Play: its sound switches hold before the music
    // starts, and the table's pictures in its theme decode while the title is up.
    uiData::getInstance();
    MusicHelper::shared()->applySettings();
    engine::prefetchImages(&LayerMainUI::firstImages);
    MusicHelper::shared()->loadCOMMONEffect();
    MusicHelper::shared()->playMusic("music/bgm.ogg", true);
}

void LayerLogo::EndOfAction() {
    titleTimeline->clearLastFrameCallFunc();
    titleTimeline->play("animation1", true);
    // From here the title only pulses: the table's texts are measured now, once its picture is
    // out while the faces of a game Play would resume decode, so that a quick click on Play
    // leaves the table's first frame nothing to measure or decode.
    engine::Director::getInstance()->afterFrame([] {
        if (LayerMainUI::running()) return;
        engine::prefetchImages(&LayerMainUI::keptFaces);
        engine::drawAhead(&LayerMainUI::layoutAhead, engine::Ahead::Measures);
    });
}

// The phone's back key and Esc ask to quit; Enter and Space press Play.
void LayerLogo::onKeyReleased(int keyCode, engine::Event*) {
    const std::optional<KeyAction> action = keyActionFor(KeyScreen::Title, keyCode);
    if (keyCode == engine::kKeyCodeBack || action == KeyAction::Leave) VandorSDK::onQuit();
}

void LayerLogo::onKeyPressed(int keyCode, engine::Event*) {
    if (keyActionFor(KeyScreen::Title, keyCode) == KeyAction::Choose) play->activate();
}

void LayerLogo::menuPlayCallback(engine::Ref*, engine::Widget::TouchEventType type) {
    using Type = engine::Widget::TouchEventType;
    if (type == Type::BEGAN) {
        MusicHelper::shared()->playEffect("sound/click.mp3", false);
        // The table's layout is built and let go while the finger is down, once the pressed
        // button is shown: its fonts open, its labels measure and the window makes its
        // pictures and texts now, so the release shows the table sooner.
        engine::Director::getInstance()->afterFrame([] {
            // A quick click's release may have opened the table in the same pass already.
            if (!LayerMainUI::running()) engine::drawAhead(&LayerMainUI::layoutAhead);
        });
    } else if (type == Type::ENDED) {
        uiData::getInstance();
        checkIsFirtLogin();
        engine::Director::getInstance()->replaceScene(LayerMainUI::createScene());
    }
}

void LayerLogo::checkIsFirtLogin() {
    const int today = uiTools::GetAbsDays(uiTools::getcurrTime());
    uiData::getInstance();
    // Strictly later only: a clock set back never resets the day or rewinds lastAllDays.
    if (today > uiData::lastAllDays) {
        uiData::dailyTopScore = 0;
        uiData::lastAllDays = today;
        LayerDailyTop::initDailyTopInfo();
        uiRms::writeRMS();
    }
}
