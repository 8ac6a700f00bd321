// The settings dialog: what each switch shows and changes, on the table and in the store.
#include <fstream>
#include <iterator>

#include "DialogFixture.h"
#include "dialogs/LayerHowToPlay.h"
#include "dialogs/LayerRate.h"
#include "dialogs/LayerSet.h"
#include "dialogs/LayerThemes.h"
#include "engine/core/InstallOffer.h"
#include "engine/i18n/Translate.h"
#include "engine/ui/Text.h"
#include "shell/LanguageChoice.h"
#include "shell/MusicHelper.h"
#include "tools/WinnableDeals.h"
#include "tools/uiRms.h"

namespace {

class SettingsDialogTest : public DialogFixture {
  protected:
    LayerSet* settings() { return open<LayerSet>(); }

    std::string switchImage(LayerSet* dialog, int n) {
        return button(dialog, "Button_" + std::to_string(n))->getNormalTexture();
    }

    // What the save file holds now, read back into the store.
    void reloadSave() {
        uiData::initDataInfo();
        uiRms::readRMS();
    }

    bool isOpen() { return countOn<LayerSet>(table) == 1; }

    static std::string fileBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SettingsDialogTest, FreshInstallShowsMusicSoundAndTimerOnAndTheFirstTheme) {
    LayerSet* dialog = settings();
    const char* expected[] = {"on", "on", "off", "off", "off", "off", "on"};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(switchImage(dialog, n), std::string("res/uiset/") + expected[n - 1] + ".png");
    }
    EXPECT_EQ(button(dialog, "Button_8")->getNormalTexture(), "res/uiset/pokermode0.png");
}

TEST_F(SettingsDialogTest, WinnableDealsOnlyIsOffAtFirstAndIsKeptBesideTheSaveNotInIt) {
    uiRms::writeRMS();
    const std::string save = fileBytes(dir / "engine_poker_rms_db");
    const std::vector<PokerData> deal = table->getTable().dealRecord;
    LayerSet* dialog = settings();
    EXPECT_EQ(switchImage(dialog, 12), "res/uiset/off.png");
    pressNamed(dialog, "Button_12");
    EXPECT_EQ(switchImage(dialog, 12), "res/uiset/on.png");
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(table->getTable().dealRecord, deal) << "the game on the table goes on";
    EXPECT_NE(fileBytes(dir / WinnableDeals::kFileName).find("\"winnableDealsOnly\":true"),
              std::string::npos);
    EXPECT_EQ(fileBytes(dir / "engine_poker_rms_db"), save) << "the save keeps its switches";
    WinnableDeals::resetForTests();
    EXPECT_TRUE(WinnableDeals::get().only) << "read back as a new launch would";
    pressNamed(dialog, "Button_12");
    EXPECT_EQ(switchImage(dialog, 12), "res/uiset/off.png");
    EXPECT_FALSE(WinnableDeals::get().only);
}

TEST_F(SettingsDialogTest, BottomBarOpensSettingsAndTheCloseButtonSavesAndLeavesWithTheBanner) {
    press(table->getDownButton(LayerMainUI::SETTINGS_BUTTON));
    EXPECT_EQ(lastSdkCall(), "showBanner 4");
    seconds(OPENED);
    ASSERT_TRUE(isOpen());
    for (engine::Node* child : table->getChildren()) {
        if (auto* dialog = dynamic_cast<LayerSet*>(child)) pressNamed(dialog, "Button_5");
    }
    ASSERT_TRUE(uiData::C_OnOff[uiData::AUTO_COLLECT]);
    reloadSave();
    EXPECT_FALSE(uiData::C_OnOff[uiData::AUTO_COLLECT]) << "a toggle alone writes nothing";
    uiData::C_OnOff[uiData::AUTO_COLLECT] = true;

    for (engine::Node* child : table->getChildren()) {
        if (auto* dialog = dynamic_cast<LayerSet*>(child)) pressNamed(dialog, "Button_0");
    }
    seconds(CLOSED);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(lastSdkCall(), "showBanner 3");
    reloadSave();
    EXPECT_TRUE(uiData::C_OnOff[uiData::AUTO_COLLECT]);
}

// A browser makes its install offer when it likes, and taking it uses it up.
TEST_F(SettingsDialogTest, InstallStandsBesideDoneOnlyWhileTheHostOffersIt) {
    int asked = 0;
    const auto offer = [&asked] { engine::InstallOffer::set([&asked] { ++asked; }); };
    LayerSet* dialog = settings();
    engine::Button* install = button(dialog, "Button_13");
    engine::Button* done = button(dialog, "Button_0");
    ASSERT_NE(install, nullptr);
    const engine::Vec2 alone = done->getPosition();
    EXPECT_FALSE(install->isVisible()) << "no offer, no entry";

    offer();
    EXPECT_TRUE(install->isVisible()) << "an offer made while the dialog is open shows at once";
    EXPECT_EQ(done->getPosition().y, alone.y);
    EXPECT_EQ(alone.x - done->getPosition().x, install->getPosition().x - alone.x)
        << "the pair stands as far either side of Done's place";
    pressNamed(dialog, "Button_13");
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(install->isVisible());
    EXPECT_EQ(done->getPosition().x, alone.x);
    EXPECT_TRUE(isOpen()) << "the settings stay for the player";

    pressNamed(dialog, "Button_0");
    seconds(CLOSED);
    offer();  // nobody watches a closed dialog
    install = button(settings(), "Button_13");
    EXPECT_TRUE(install->isVisible()) << "an offer that stands shows as the dialog opens";
    engine::InstallOffer::set(nullptr);
    EXPECT_FALSE(install->isVisible()) << "the browser withdrew it (the game was installed)";
}

struct RuleCase {
    const char* name;
    int button;
    uiData::Switch flag;
    bool before;
    int modeAfter;
};

const RuleCase RULES[] = {
    {"draw three on", 3, uiData::DRAW_THREE, false, LayerMainUI::CUSTOM_RULES_MODE},
    {"draw three off", 3, uiData::DRAW_THREE, true, LayerMainUI::ORDINARY_MODE},
    {"limited passes on", 4, uiData::LIMITED_PASSES, false, LayerMainUI::CUSTOM_RULES_MODE},
    {"limited passes off", 4, uiData::LIMITED_PASSES, true, LayerMainUI::ORDINARY_MODE},
};

TEST_F(SettingsDialogTest, RuleSwitchesDealANewCountedGameAndCloseWithModeThreeWhenTurnedOn) {
    for (const RuleCase& c : RULES) {
        SCOPED_TRACE(c.name);
        uiData::C_OnOff[c.flag] = c.before;
        LayerMainUI::gameModeID = LayerMainUI::DAILY_MODE;
        const std::vector<PokerData> before = deal();
        const int games = gamesPlayed();
        LayerSet* dialog = settings();
        pressNamed(dialog, "Button_" + std::to_string(c.button));
        EXPECT_EQ(uiData::C_OnOff[c.flag], !c.before);
        EXPECT_NE(deal(), before);
        EXPECT_EQ(gamesPlayed(), games + 1);
        EXPECT_EQ(LayerMainUI::gameModeID, c.modeAfter);
        seconds(CLOSED);
        EXPECT_FALSE(isOpen());
        reloadSave();
        EXPECT_EQ(uiData::C_OnOff[c.flag], !c.before) << "the new deal's count saved the switch";
        uiData::C_OnOff[c.flag] = false;
    }
}

TEST_F(SettingsDialogTest, DrawThreeSwitchMakesTheStockTurnThreeCards) {
    pressNamed(settings(), "Button_3");
    seconds(2);
    press(table->getOpenCardButton());
    EXPECT_EQ(table->getTable().piles[11].size(), 3u);
}

TEST_F(SettingsDialogTest, LeftHandedMirrorsTheSameDealAndClosesAndBack) {
    const std::vector<PokerData> before = deal();
    const std::string cards = text();
    pressNamed(settings(), "Button_6");
    EXPECT_TRUE(uiData::C_OnOff[uiData::LEFT_HANDED]);
    EXPECT_EQ(deal(), before);
    EXPECT_EQ(text(), cards);
    EXPECT_FLOAT_EQ(topOf(0).x, 665);
    EXPECT_FLOAT_EQ(table->getOpenCardButton()->getPositionX(), 60);
    seconds(CLOSED);
    EXPECT_FALSE(isOpen());

    pressNamed(settings(), "Button_6");
    EXPECT_FALSE(uiData::C_OnOff[uiData::LEFT_HANDED]);
    EXPECT_FLOAT_EQ(topOf(0).x, 55);
    EXPECT_EQ(text(), cards);
}

TEST_F(SettingsDialogTest, MusicSwitchSilencesTheMusicAtOnceAndBringsItBack) {
    LayerSet* dialog = settings();
    pressNamed(dialog, "Button_1");
    EXPECT_FALSE(uiData::C_OnOff[uiData::MUSIC]);
    EXPECT_FALSE(MusicHelper::shared()->getm_bPlayMusic());
    EXPECT_EQ(switchImage(dialog, 1), "res/uiset/off.png");
    pressNamed(dialog, "Button_1");
    EXPECT_TRUE(MusicHelper::shared()->getm_bPlayMusic());
    EXPECT_TRUE(isOpen());
}

TEST_F(SettingsDialogTest, SoundSwitchOffSilencesEveryClickAfterIt) {
    LayerSet* dialog = settings();
    pressNamed(dialog, "Button_2");
    EXPECT_FALSE(uiData::C_OnOff[uiData::SOUND]);
    EXPECT_FALSE(MusicHelper::shared()->getm_bPlayEffect());
    audio->effectsPlayed.clear();
    pressNamed(dialog, "Button_5");
    EXPECT_FALSE(played("sound/click.mp3"));
    pressNamed(dialog, "Button_2");
    audio->effectsPlayed.clear();
    pressNamed(dialog, "Button_5");
    EXPECT_TRUE(played("sound/click.mp3"));
}

// One face-down card left: the move that turns it shows the auto-collect button.
constexpr const char* LAST_HIDDEN = "0: #21 Q1 1: K0 7: A1 8: A0 9: A2 10: A3 2: 22 3: 23 4: 20";

TEST_F(SettingsDialogTest, AutoCollectSwitchStartsCollectingByItselfOnlyWhenOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        tableAt(LAST_HIDDEN);
        if (on) {
            LayerSet* dialog = settings();
            pressNamed(dialog, "Button_5");
            EXPECT_EQ(switchImage(dialog, 5), "res/uiset/on.png");
            dialog->removeFromParent();
            frames(1);
        }
        drag(topOf(0), topOf(1) + engine::Vec2(0, -50));
        seconds(0.2f);
        ASSERT_TRUE(table->isAutoCollectShown());
        EXPECT_EQ(table->getIsAutoCollecting(), on);
        seconds(1);
        EXPECT_EQ(table->getTable().piles[7].size() > 1, on);
    }
}

TEST_F(SettingsDialogTest, AutoCollectSwitchTurnedOnWhileTheButtonShowsStartsAtOnce) {
    tableAt(LAST_HIDDEN);
    drag(topOf(0), topOf(1) + engine::Vec2(0, -50));
    seconds(0.2f);
    ASSERT_TRUE(table->isAutoCollectShown());
    pressNamed(settings(), "Button_5");
    EXPECT_TRUE(table->getIsAutoCollecting());
}

TEST_F(SettingsDialogTest, TimerSwitchHidesTheTimeWhileTheClockRuns) {
    tableAt("0: K0 1: #21 Q1");
    tap(topOf(1));
    LayerSet* dialog = settings();
    pressNamed(dialog, "Button_7");
    EXPECT_FALSE(uiData::C_OnOff[uiData::SHOW_TIMER]);
    EXPECT_FALSE(table->getTimeLabel()->isVisible());
    EXPECT_FALSE(table->getDownPanel()->getChildByName("Text_time_caption")->isVisible());
    const float before = uiData::curTimeInGame;
    seconds(2);
    EXPECT_GT(uiData::curTimeInGame, before + 1.5f);

    pressNamed(dialog, "Button_7");
    EXPECT_TRUE(table->getTimeLabel()->isVisible());
    EXPECT_TRUE(table->getDownPanel()->getChildByName("Text_time_caption")->isVisible());
}

TEST_F(SettingsDialogTest, ANewTableBuiltWithTheTimerOffStartsWithTheTimeHidden) {
    uiData::C_OnOff[uiData::SHOW_TIMER] = false;
    table->removeFromParent();
    makeTable();
    EXPECT_FALSE(table->getTimeLabel()->isVisible());
}

TEST_F(SettingsDialogTest, ThemeRateAndRulesButtonsOpenTheirDialogsOnTopAndCloseBackToSettings) {
    struct Overlay {
        const char* button;
        const char* close;
        std::function<int(engine::Node*)> count;
    };
    const Overlay overlays[] = {
        {"Button_8", "Button_Close", [](engine::Node* n) { return countOn<LayerThemes>(n); }},
        {"Button_9", "Button_0", [](engine::Node* n) { return countOn<LayerRate>(n); }},
        {"Button_10", "Button_close", [](engine::Node* n) { return countOn<LayerHowToPlay>(n); }},
    };
    LayerSet* dialog = settings();
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.button);
        pressNamed(dialog, o.button);
        seconds(OPENED);
        ASSERT_EQ(o.count(dialog), 1);
        engine::Node* overlay = dialog->getChildren().back();
        pressNamed(overlay, o.close);
        EXPECT_EQ(o.count(dialog), 0) << "removed at once";
        EXPECT_TRUE(isOpen());
    }
}

TEST_F(SettingsDialogTest, ParentOfAnotherKindGetsNoCallsButTheSwitchStillToggles) {
    auto* stranger = StrangerLayer::create();
    scene->addChild(stranger);
    const std::vector<PokerData> before = deal();
    LayerSet* dialog = open<LayerSet>(stranger);
    pressNamed(dialog, "Button_3");
    EXPECT_TRUE(uiData::C_OnOff[uiData::DRAW_THREE]);
    EXPECT_EQ(deal(), before);
    EXPECT_EQ(countOn<LayerSet>(stranger), 1) << "no deal, so it stays open";
    pressNamed(dialog, "Button_0");
    seconds(CLOSED);
    EXPECT_EQ(countOn<LayerSet>(stranger), 0);
}

}  // namespace

namespace {

class SettingsLanguageTest : public SettingsDialogTest {
  protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        engine::i18n::setCatalogFolders({std::string(KLONDIKE_BUILD_DIR) + "/res/locale"},
                                        KLONDIKE_TEXT_DOMAIN);
        engine::i18n::setHostLanguages({});
    }
    void TearDown() override {
        engine::i18n::useLanguage({});
        SettingsDialogTest::TearDown();
    }
    std::string barLabel() {
        auto* bar = table->getChildByName("Panel_down");
        if (!bar) {
            for (engine::Node* child : table->getChildren()) {
                if (!bar) bar = child->getChildByName("Panel_down");
            }
        }
        return bar->getChildByName<engine::Text*>("Text_button_1")->getString();
    }
};

TEST_F(SettingsLanguageTest, LanguageButtonStepsThroughTheLanguagesAndTheTableFollowsAtOnce) {
    LayerSet* dialog = settings();
    engine::Button* language = button(dialog, "Button_11");
    EXPECT_EQ(language->getTitleText(), "Language: System");
    pressNamed(dialog, "Button_11");
    EXPECT_EQ(language->getTitleText(), "Language: English");
    pressNamed(dialog, "Button_11");
    EXPECT_EQ(language->getTitleText(), "Sprache: Deutsch");
    EXPECT_EQ(barLabel(), "Optionen") << "the table under the dialog speaks it too";
    EXPECT_EQ(button(dialog, "Button_0")->getTitleText(), "Fertig");
    EXPECT_EQ(LanguageChoice::saved(), "de");
    for (size_t n = 2; n < LanguageChoice::options().size(); ++n) pressNamed(dialog, "Button_11");
    EXPECT_EQ(language->getTitleText(), "Language: System") << "round to the device's again";
    EXPECT_EQ(barLabel(), "Settings");
}

}  // namespace
