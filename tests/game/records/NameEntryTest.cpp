// The name entry after a daily win: submit stores the name and enters the score, close stores
// nothing, and a name is held to 16 whole characters and kept as plain text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "RecordsFixture.h"
#include "dialogs/LayerSubmit.h"
#include "engine/event/EventDispatcher.h"

namespace {

class NameEntryTest : public RecordsFixture {
  protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        freshTable();
    }

    // Scores 1000, 900, ..., 100 under n0..n9, and a daily win of 750 to enter.
    static void freshTable() {
        for (int i = 0; i < 10; ++i) {
            uiData::scoreDailyTop[i] = 1000 - 100 * i;
            uiData::scoreDailyName[i] = "n" + std::to_string(i);
        }
        uiData::curScore = 750;
        LayerDailyTop::roleName.clear();
    }

    LayerSubmit* openSubmit() {
        auto* dialog = LayerSubmit::create();
        EXPECT_NE(dialog, nullptr);
        plainParent()->addChild(dialog, 999);
        seconds(0.6f);
        return dialog;
    }

    // Focus by a tap, then type as the desktop host does.
    void type(LayerSubmit* dialog, const std::string& text) {
        press(dialog->getNameField());
        touches().dispatchTextInput(text);
        frames(1);
    }
};

}  // namespace

TEST_F(NameEntryTest, SubmitStoresTheNameEntersTheScoreAndSaves) {
    LayerSubmit* dialog = openSubmit();
    type(dialog, "Ada");
    press(dialog->getButton(1));
    EXPECT_EQ(find<LayerSubmit>(scene), nullptr);
    EXPECT_EQ(LayerDailyTop::roleName, "Ada");
    EXPECT_EQ(uiData::scoreDailyTop[3], 750);
    EXPECT_EQ(uiData::scoreDailyName[3], "Ada");
    EXPECT_EQ(uiData::scoreDailyName[4], "n3");
    relaunch();
    EXPECT_EQ(uiData::scoreDailyName[3], "Ada");
    EXPECT_EQ(uiData::scoreDailyTop[3], 750);
}

TEST_F(NameEntryTest, CloseStoresNothing) {
    LayerSubmit* dialog = openSubmit();
    type(dialog, "Ada");
    press(dialog->getButton(0));
    EXPECT_EQ(find<LayerSubmit>(scene), nullptr);
    EXPECT_EQ(LayerDailyTop::roleName, "");
    EXPECT_EQ(uiData::scoreDailyTop[3], 700);
    EXPECT_EQ(uiData::scoreDailyName[3], "n3");
}

TEST_F(NameEntryTest, EmptyNameEntersUnderAPoolName) {
    srand48(5);
    LayerSubmit* dialog = openSubmit();
    press(dialog->getButton(1));
    EXPECT_EQ(LayerDailyTop::roleName, "");
    const auto& pool = LayerDailyTop::dailyNamePool;
    EXPECT_NE(std::find(pool.begin(), pool.end(), uiData::scoreDailyName[3]), pool.end())
        << uiData::scoreDailyName[3];
}

TEST_F(NameEntryTest, LowScoreStoresTheNameButNoEntryAndStillSaves) {
    uiData::curScore = 50;
    LayerSubmit* dialog = openSubmit();
    type(dialog, "Ada");
    press(dialog->getButton(1));
    EXPECT_EQ(LayerDailyTop::roleName, "Ada");
    EXPECT_EQ(uiData::scoreDailyName[9], "n9");
    EXPECT_TRUE(std::filesystem::exists(dir / "engine_poker_rms_db"));
}

TEST_F(NameEntryTest, LongNamesAreCutAtSixteenWholeCharacters) {
    struct Case {
        const char* name;
        std::string typed;
        std::string stored;
    };
    const Case cases[] = {
        {"ascii", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"two-byte letters", "ÄÖÜäöüßéèêëàáâãåæ", "ÄÖÜäöüßéèêëàáâãå"},
        {"three-byte characters", "一二三四五六七八九十百千万亿兆京垓",
         "一二三四五六七八九十百千万亿兆京"},
        {"four-byte emoji", "😀😁😂🤣😃😄😅😆😉😊😋😎😍😘🥰😗😙",
         "😀😁😂🤣😃😄😅😆😉😊😋😎😍😘🥰😗"},
        {"format directives stay text", "%s%s%n%x%d%p%%", "%s%s%n%x%d%p%%"},
        {"exactly sixteen", "abcdefghijklmnop", "abcdefghijklmnop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshTable();
        LayerSubmit* dialog = openSubmit();
        type(dialog, c.typed);
        EXPECT_EQ(dialog->getNameField()->getString(), c.stored);
        press(dialog->getButton(1));
        EXPECT_EQ(LayerDailyTop::roleName, c.stored);
        relaunch();
        EXPECT_EQ(uiData::scoreDailyName[3], c.stored) << "stored and read back byte for byte";
        scene->getChildren().back()->removeFromParent();
        frames(1);
    }
}

TEST_F(NameEntryTest, NameCutInTwoTypingsStillEndsOnAWholeCharacter) {
    LayerSubmit* dialog = openSubmit();
    type(dialog, "abcdefghijklmno");
    type(dialog, "éz");
    EXPECT_EQ(dialog->getNameField()->getString(), "abcdefghijklmnoé");
}
