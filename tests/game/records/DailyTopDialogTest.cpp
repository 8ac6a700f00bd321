// The daily top-10 dialog: the table shown as it stood, the opening's own arrivals and the
// player's renewed entry, and names of any text drawn as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "RecordsFixture.h"

namespace {

class DailyTopDialogTest : public RecordsFixture {
  protected:
    LayerDailyTop* openTop() {
        auto* dialog = LayerDailyTop::create();
        EXPECT_NE(dialog, nullptr);
        plainParent()->addChild(dialog, 999);
        frames(1);
        return dialog;
    }

    static void setTable(const std::vector<std::pair<int, std::string>>& rows) {
        for (int i = 0; i < 10; ++i) {
            const bool used = i < static_cast<int>(rows.size());
            uiData::scoreDailyTop[i] = used ? rows[static_cast<size_t>(i)].first : 0;
            uiData::scoreDailyName[i] = used ? rows[static_cast<size_t>(i)].second : "----";
        }
    }
    static int entriesNamed(const std::string& name) {
        return static_cast<int>(
            std::count(std::begin(uiData::scoreDailyName), std::end(uiData::scoreDailyName), name));
    }
    static bool inPool(const std::string& name) {
        const auto& pool = LayerDailyTop::dailyNamePool;
        return std::find(pool.begin(), pool.end(), name) != pool.end();
    }
};

}  // namespace

TEST_F(DailyTopDialogTest, ShowsTheTableAsItStoodBeforeThisOpeningsArrivals) {
    srand48(7);
    LayerDailyTop::initDailyTopInfo();
    uiData::dailyTopScore = 0;
    std::vector<std::string> shownBefore(std::begin(uiData::scoreDailyName),
                                         std::end(uiData::scoreDailyName));
    std::vector<int> scoresBefore(std::begin(uiData::scoreDailyTop),
                                  std::end(uiData::scoreDailyTop));

    LayerDailyTop* dialog = openTop();
    EXPECT_EQ(dialog->getTopScoreLabel()->getString(), "0");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(dialog->getScoreLabel(i)->getString(), std::to_string(scoresBefore[i])) << i;
        EXPECT_EQ(dialog->getNameLabel(i)->getString(), shownBefore[i]) << i;
    }
    EXPECT_TRUE(dialog->getButton(0)->isVisible());
    EXPECT_FALSE(dialog->getButton(1)->isVisible());
    EXPECT_FALSE(dialog->getButton(2)->isVisible());

    // One to four simulated players arrived behind the labels, each with a pool name and a
    // score of 100..1299, and the table stays best first.
    std::vector<int> scoresAfter(std::begin(uiData::scoreDailyTop),
                                 std::end(uiData::scoreDailyTop));
    EXPECT_TRUE(std::is_sorted(scoresAfter.rbegin(), scoresAfter.rend()));
    int arrived = 0;
    std::vector<int> remaining = scoresBefore;
    for (int s : scoresAfter) {
        auto it = std::find(remaining.begin(), remaining.end(), s);
        if (it != remaining.end()) {
            remaining.erase(it);
        } else {
            ++arrived;
            EXPECT_GE(s, 100);
            EXPECT_LE(s, 1299);
        }
    }
    // Pinned for seed 7, so a change in what the opening draws cannot slip by.
    EXPECT_EQ(arrived, 3);
    for (const std::string& name : uiData::scoreDailyName) EXPECT_TRUE(inPool(name)) << name;

    press(dialog->getButton(0));
    EXPECT_EQ(find<LayerDailyTop>(scene), nullptr);
    // The next opening shows what this one added.
    LayerDailyTop* again = openTop();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(again->getScoreLabel(i)->getString(), std::to_string(scoresAfter[i]));
}

TEST_F(DailyTopDialogTest, OpeningRenewsThePlayersFirstEntryOnly) {
    // Arrivals score at most 1299: the player's 2000 stays on top whatever they draw.
    setTable({{3000, "P"},
              {900, "A"},
              {800, "P"},
              {700, "B"},
              {600, "C"},
              {500, "D"},
              {400, "E"},
              {300, "F"},
              {250, "G"},
              {200, "H"}});
    LayerDailyTop::roleName = "P";
    uiData::dailyTopScore = 2000;
    srand48(11);
    openTop();
    EXPECT_EQ(uiData::scoreDailyTop[0], 2000);
    EXPECT_EQ(uiData::scoreDailyName[0], "P");
    EXPECT_EQ(std::count(std::begin(uiData::scoreDailyTop), std::end(uiData::scoreDailyTop), 3000),
              0);
    // The second, weaker entry of that name was not the first match: it stays.
    EXPECT_EQ(entriesNamed("P"), 2);
    EXPECT_EQ(entriesNamed(""), 0) << "the cleared entry never shows";
}

TEST_F(DailyTopDialogTest, WithoutANameTheBestOfTheDayEntersUnderAPoolName) {
    setTable({});
    uiData::dailyTopScore = 5000;
    srand48(3);
    openTop();
    EXPECT_EQ(uiData::scoreDailyTop[0], 5000);
    EXPECT_TRUE(inPool(uiData::scoreDailyName[0])) << uiData::scoreDailyName[0];
}

TEST_F(DailyTopDialogTest, NamesOfAnyTextAreDrawnVerbatim) {
    const std::vector<std::string> names = {"Zoë Ñandú", "李小龙", "%s%n%x%d",
                                            "",          "----",   "a\\b\"c"};
    std::vector<std::pair<int, std::string>> rows;
    for (size_t i = 0; i < names.size(); ++i)
        rows.emplace_back(900 - 100 * static_cast<int>(i), names[i]);
    setTable(rows);
    uiData::scoreDailyTop[9] = 0;
    LayerDailyTop* dialog = openTop();
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(dialog->getNameLabel(static_cast<int>(i))->getString(), names[i]) << i;
    }
    EXPECT_EQ(dialog->getScoreLabel(9)->getString(), "///");
}
