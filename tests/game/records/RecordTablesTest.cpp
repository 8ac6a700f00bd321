// The statistics and top scores dialogs over a crafted store: the figures and their formats,
// the tabs, and the reset that clears every group and saves.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "RecordsFixture.h"
#include "dialogs/LayerStatisic.h"
#include "dialogs/LayerTop.h"
#include "tools/WinnableDeals.h"

namespace {

class RecordTablesTest : public RecordsFixture {
  protected:
    template <class T>
    T* open() {
        auto* dialog = T::create();
        EXPECT_NE(dialog, nullptr);
        plainParent()->addChild(dialog, 10);
        frames(1);
        return dialog;
    }

    // The plain parent left behind would swallow the next dialog's touches.
    void dialogParentCleanup() { scene->getChildren().back()->removeFromParent(); }

    static void setGroup(int (&group)[6], std::vector<int> values) {
        for (int k = 0; k < 6; ++k) group[k] = values[static_cast<size_t>(k)];
    }
    static std::vector<std::string> shown(LayerStatisic* dialog) {
        std::vector<std::string> texts;
        for (int k = 0; k < 6; ++k) texts.push_back(dialog->getValueLabel(k)->getString());
        return texts;
    }
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(RecordTablesTest, StatisticsShowEachGroupInItsFormats) {
    setGroup(uiData::statisticsData, {3, 7, 754, 88, 1200, 42});
    setGroup(uiData::statisticsData1Card, {1, 2, 59, 140, 300, 50});
    setGroup(uiData::statisticsData3Card, {0, 5, 0, 0, 0, 0});
    auto* dialog = open<LayerStatisic>();
    EXPECT_EQ(shown(dialog), (Texts{"3", "7", "12.34", "88", "1200", "42/"}));
    EXPECT_EQ(dialog->getButton(1)->getNormalTexture(), "res/statistic/btcardon0.png");
    EXPECT_EQ(dialog->getButton(2)->getNormalTexture(), "res/statistic/btcard1.png");

    press(dialog->getButton(2));
    EXPECT_EQ(shown(dialog), (Texts{"1", "2", "00.59", "140", "300", "50/"}));
    EXPECT_EQ(dialog->getButton(2)->getNormalTexture(), "res/statistic/btcardon1.png");
    EXPECT_EQ(dialog->getButton(2)->getPressedTexture(), "res/statistic/btcard1.png");
    EXPECT_EQ(dialog->getButton(1)->getNormalTexture(), "res/statistic/btcard0.png");

    // No best time or fewest moves yet: shown as "--", never as a time of 0.
    press(dialog->getButton(3));
    EXPECT_EQ(shown(dialog), (Texts{"0", "5", "--", "--", "0", "0/"}));
    EXPECT_EQ(dialog->getTabIndex(), 2);
    press(dialog->getButton(3));
    EXPECT_EQ(dialog->getTabIndex(), 2);
}

TEST_F(RecordTablesTest, BestTimeKeepsMinutesUncapped) {
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {3600, "60.00"}, {6000, "100.00"}, {1, "00.01"}, {2147483647, "35791394.07"}}) {
        SCOPED_TRACE(text);
        uiData::statisticsData[2] = seconds;
        auto* dialog = open<LayerStatisic>();
        EXPECT_EQ(dialog->getValueLabel(2)->getString(), text);
        dialog->getParent()->removeFromParent();
        frames(1);
    }
}

TEST_F(RecordTablesTest, ResetClearsEveryGroupAndSaves) {
    setGroup(uiData::statisticsData, {3, 7, 754, 88, 1200, 42});
    setGroup(uiData::statisticsData1Card, {1, 2, 59, 140, 300, 50});
    setGroup(uiData::statisticsData3Card, {2, 5, 100, 60, 1200, 40});
    auto* dialog = open<LayerStatisic>();
    press(dialog->getButton(2));
    press(dialog->getButton(4));
    EXPECT_EQ(shown(dialog), (Texts{"0", "0", "--", "--", "0", "0/"}));
    relaunch();
    for (const int* group :
         {uiData::statisticsData, uiData::statisticsData1Card, uiData::statisticsData3Card}) {
        EXPECT_EQ(std::vector<int>(group, group + 6), std::vector<int>(6, 0));
    }
}

TEST_F(RecordTablesTest, StatisticsSayHowManyDealsOfEachGroupWereWinnableAndResetClearsThem) {
    WinnableDeals::clearCounts();
    WinnableDeals::countDeal(false, true);
    WinnableDeals::countDeal(false, false);
    WinnableDeals::countDeal(true, true);
    auto* dialog = open<LayerStatisic>();
    EXPECT_EQ(dialog->getWinnableLabel()->getString(), "2 of 3");
    press(dialog->getButton(2));
    EXPECT_EQ(dialog->getWinnableLabel()->getString(), "1 of 2");
    press(dialog->getButton(3));
    EXPECT_EQ(dialog->getWinnableLabel()->getString(), "1 of 1");
    press(dialog->getButton(4));
    EXPECT_EQ(dialog->getWinnableLabel()->getString(), "0 of 0");
    WinnableDeals::resetForTests();
    EXPECT_EQ(WinnableDeals::get().judged, (std::array<int, 3>{0, 0, 0})) << "written at once";
}

TEST_F(RecordTablesTest, StatisticsAndTopScoresCloseAndAskForOneAd) {
    const auto check = [this](auto* dialog, engine::Button* close) {
        sdk->calls.clear();
        seconds(0.6f);
        EXPECT_EQ(sdk->calls, (Texts{"showFullAd custom"}));
        press(close);
        EXPECT_EQ(find<std::remove_pointer_t<decltype(dialog)>>(scene), nullptr);
        dialogParentCleanup();
        seconds(1);
        EXPECT_EQ(sdk->calls.size(), 1u);
    };
    auto* stats = open<LayerStatisic>();
    check(stats, stats->getButton(0));
    auto* top = open<LayerTop>();
    check(top, top->getButton(0));
}

TEST_F(RecordTablesTest, TopScoresShowBothTablesWithTheirStamps) {
    uiData::scoreTop[0] = 820;
    uiData::scoreTopTime[0] = "2025/3/7 9:5";
    uiData::scoreTop[1] = 610;
    uiData::scoreTopTime[1] = "2024/12/31 23:59";
    uiData::scoreTop3Card[0] = 1500;
    uiData::scoreTopTime3Card[0] = "2025/12/20 9:5";
    auto* top = open<LayerTop>();
    EXPECT_EQ(top->getScoreLabel(0)->getString(), "820");
    EXPECT_EQ(top->getTimeLabel(0)->getString(), "2025/3/7 9:5");
    EXPECT_EQ(top->getScoreLabel(1)->getString(), "610");
    EXPECT_EQ(top->getTimeLabel(1)->getString(), "2024/12/31 23:59");
    for (int r = 2; r < 10; ++r) {
        EXPECT_EQ(top->getScoreLabel(r)->getString(), "///") << r;
        EXPECT_EQ(top->getTimeLabel(r)->getString(), "00.00") << r;
    }
    EXPECT_EQ(top->getButton(1)->getNormalTexture(), "res/topscore/btcardon1.png");

    press(top->getButton(2));
    EXPECT_EQ(top->getTabIndex(), 1);
    EXPECT_EQ(top->getScoreLabel(0)->getString(), "1500");
    EXPECT_EQ(top->getTimeLabel(0)->getString(), "2025/12/20 9:5");
    EXPECT_EQ(top->getScoreLabel(1)->getString(), "///");
    EXPECT_EQ(top->getButton(2)->getNormalTexture(), "res/topscore/btcardon2.png");
    EXPECT_EQ(top->getButton(1)->getNormalTexture(), "res/topscore/btcard1.png");
}
