// The file beside the save that keeps "Winnable deals only" and the count of winnable deals:
// its defaults, its round trip, and what it makes of a file that is not its own.
#include <gtest/gtest.h>

#include <fstream>

#include "StoreFixture.h"
#include "tools/WinnableDeals.h"

namespace {

class WinnableDealsTest : public StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        WinnableDeals::resetForTests();
    }
    void TearDown() override {
        WinnableDeals::resetForTests();
        StoreFixture::TearDown();
    }
    std::filesystem::path file() const { return dir / WinnableDeals::kFileName; }
    // A new launch reads the file again.
    static const WinnableDeals::Record& reread() {
        WinnableDeals::resetForTests();
        return WinnableDeals::get();
    }
};

using Counts = std::array<int, WinnableDeals::kGroups>;

TEST_F(WinnableDealsTest, NoFileMeansTheSwitchOffAndNothingCounted) {
    EXPECT_FALSE(WinnableDeals::get().only);
    EXPECT_EQ(WinnableDeals::get().judged, (Counts{0, 0, 0}));
    EXPECT_FALSE(std::filesystem::exists(file())) << "reading writes nothing";
}

TEST_F(WinnableDealsTest, SwitchAndCountsComeBackAfterANewLaunch) {
    WinnableDeals::setOnly(true);
    WinnableDeals::countDeal(false, true);
    WinnableDeals::countDeal(true, false);
    const WinnableDeals::Record& r = reread();
    EXPECT_TRUE(r.only);
    EXPECT_EQ(r.judged, (Counts{2, 1, 1}));
    EXPECT_EQ(r.winnable, (Counts{1, 1, 0}));
    WinnableDeals::clearCounts();
    EXPECT_TRUE(reread().only) << "the statistics' reset leaves the switch";
    EXPECT_EQ(reread().judged, (Counts{0, 0, 0}));
}

TEST_F(WinnableDealsTest, AFileThatIsNotItsOwnReadsAsTheDefaults) {
    struct Case {
        const char* name;
        const char* bytes;
        bool only;
        Counts judged;
        Counts winnable;
    };
    const Case cases[] = {
        {"not JSON", "\x89PNG garbage", false, {}, {}},
        {"an array", "[1, 2, 3]", false, {}, {}},
        {"the switch not a boolean", R"({"winnableDealsOnly": "yes"})", false, {}, {}},
        {"negative and huge counts are none",
         R"({"judged": [-3, 5000000000, 4]})",
         false,
         {0, 0, 4},
         {}},
        {"more winnable than judged is capped",
         R"({"judged": [2, 1, 1], "winnable": [9, 1, 0]})",
         false,
         {2, 1, 1},
         {2, 1, 0}},
        {"short lists and other fields",
         R"({"winnableDealsOnly": true, "judged": [7], "x": 1})",
         true,
         {7, 0, 0},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file(), std::ios::binary) << c.bytes;
        const WinnableDeals::Record& r = reread();
        EXPECT_EQ(r.only, c.only);
        EXPECT_EQ(r.judged, c.judged);
        EXPECT_EQ(r.winnable, c.winnable);
    }
}

}  // namespace
