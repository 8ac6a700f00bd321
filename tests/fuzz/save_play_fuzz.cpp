// Fuzzes what the game does with a loaded save: for any bytes, the launch that follows (the day
// change, a deal, a few steps, a win with its records, the record dialogs' texts) plays on the
// loaded values without undefined behaviour, under the sanitizers it is built with. The reader
// alone, at many more inputs a second, is save_fuzz's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "VandorSDK/SdkBackend.h"
#include "daily/LayerDaily.h"
#include "daily/LayerDailyTop.h"
#include "dialogs/LayerStatisic.h"
#include "dialogs/LayerTop.h"
#include "dialogs/LayerWinEngine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/headless/NullAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/event/EventDispatcher.h"
#include "scene/LayerLogo.h"
#include "scene/LayerMainUI.h"
#include "shell/MusicHelper.h"
#include "table/TableText.h"
#include "tools/uiData.h"
#include "tools/uiRms.h"

namespace {

// Every card on the foundations but the king of suit 0, alone on pile 0.
constexpr const char* ONE_MOVE_FROM_WIN =
    "0: K0 7: A0 20 30 40 50 60 70 80 90 T0 J0 Q0 8: A1 21 31 41 51 61 71 81 91 T1 J1 Q1 K1 "
    "9: A2 22 32 42 52 62 72 82 92 T2 J2 Q2 K2 10: A3 23 33 43 53 63 73 83 93 T3 J3 Q3 K3";

void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
}

engine::Node* findNamed(engine::Node* root, const std::string& name) {
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

// A tap on the centre of the node called `name` under `root`, if there is one.
void press(engine::Node* root, const std::string& name) {
    engine::Node* widget = findNamed(root, name);
    if (!widget) return;
    const engine::Size size = widget->getContentSize();
    const engine::Vec2 at = widget->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::EventDispatcher& touches = engine::Director::getInstance()->getEventDispatcher();
    touches.dispatchTouchBegan(at);
    frames(1);
    touches.dispatchTouchEnded(at);
    frames(1);
}

// The process once: the build's resources, a save folder that does not exist (so every save
// fails at once, as on a read-only disk, without a disk write per input), and no log output.
void setUpProcess() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(KLONDIKE_BUILD_DIR);
    files.addSearchPath("res");
    files.setWritablePath("/nonexistent/klondike-fuzz");
    engine::setLogSink([](const std::string&) {});
}

// The generator is seeded alike for every input, so Play deals the same each time (seed 7's
// deal, which the solver proves winnable in a few dozen positions under each of the four rule
// sets) and a finding replays alone. Left to the generator's run, an input's cost was mostly
// the search of whatever deal came, seconds for a lost one.
constexpr long DEAL_SEED = 7;

// A fresh launch on a fixed Saturday that loads `bytes` as its save.
void launchWith(std::string_view bytes) {
    engine::Director::getInstance()->reset();
    srand48(DEAL_SEED);
    engine::Clock::start(engine::Clock::Mode::Virtual, 1'766'224'800);  // 2025-12-20 10:00 UTC
    engine::AudioEngine::install(std::make_unique<engine::NullAudio>());
    MusicHelper::purgeShared();
    SdkBackend::install(std::make_unique<RecordingSdk>());
    uiData::resetForTests();
    LayerMainUI::gameModeID = LayerMainUI::ORDINARY_MODE;
    LayerDailyTop::roleName.clear();
    uiData::getInstance();
    // Through the store's own entry point, as a launch reads the file.
    uiRms::readRMSFromBytes(bytes);
}

template <class Dialog>
Dialog* openOn(engine::Node* parent) {
    Dialog* dialog = Dialog::create();
    if (dialog) parent->addChild(dialog, LayerMainUI::DIALOG_Z);
    frames(32);  // the open effect
    return dialog;
}

// What a player's launch does with the loaded values. `daily` and `score` come from the input
// too, so both kinds of win and any score meet any record.
void playOn(bool daily, int score) {
    LayerLogo::checkIsFirtLogin();  // the day change against the saved day
    engine::Director::getInstance()->runWithScene(LayerMainUI::createScene());
    frames(2);
    auto* table = dynamic_cast<LayerMainUI*>(
        engine::Director::getInstance()->getRunningScene()->getChildren().at(0));
    if (!table) __builtin_trap();
    frames(60);  // the deal lands; the first table ever offers the tutorial
    table->moveLast3Card();
    frames(10);
    table->ShowHint();
    frames(30);
    table->moveUndo();
    frames(10);

    // The win path: the table's statistics, then the win dialog's records and, for a daily
    // deal, the name entry committing to the day's top list.
    LayerDaily::curRmsID = daily ? 1 : 0;
    LayerDaily::showSelectDay = 20;
    LayerMainUI::gameModeID = daily ? LayerMainUI::DAILY_MODE : LayerMainUI::ORDINARY_MODE;
    table->setTableForTests(*table::parseTable(ONE_MOVE_FROM_WIN));
    uiData::curScore = score;
    uiData::curTimeInGame = static_cast<float>(score % 4000);
    LayerMainUI::statisicWinData(table->wonDeal());
    openOn<LayerWinEngine>(table);
    frames(40);  // its advertisement step saves, a daily win opens the name entry
    if (daily) LayerDailyTop::commitScore(score, "fuzz");

    // The records as their dialogs show them, every tab of each.
    for (engine::Node* dialog : {static_cast<engine::Node*>(openOn<LayerStatisic>(table)),
                                 static_cast<engine::Node*>(openOn<LayerTop>(table)),
                                 static_cast<engine::Node*>(openOn<LayerDailyTop>(table))}) {
        if (!dialog) __builtin_trap();
        for (const char* tab : {"Button_1", "Button_2", "Button_3"}) press(dialog, tab);
    }
    table->showLayerDaily();  // the calendar reads and claims the saved month rows
    frames(40);
    table->showLayerSet();  // the switches and the theme the save holds
    frames(40);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (setUpProcess(), true);
    (void)ready;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    launchWith(bytes);
    uint32_t mix = 2166136261u;  // FNV-1a of the input: its own choice of kind and score
    for (size_t i = 0; i < size; ++i) mix = (mix ^ data[i]) * 16777619u;
    playOn(mix & 1, static_cast<int>(mix >> 1 & 0x3FFF));
    engine::Director::getInstance()->reset();
    return 0;
}
