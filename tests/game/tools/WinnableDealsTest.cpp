// The file beside the save that keeps "Winnable deals only" and the count of winnable deals:
// its defaults, its round trip, and what it makes of a file that is not its own.
#include <gmock/gmock.h>

#include <fstream>

#include "FaultyFileOps.h"
#include "StoreFixture.h"
#include "tools/WinnableDeals.h"

namespace {

class WinnableDealsTest : public StoreFixture {
  protected:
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

// A file the game never wrote would silently lose its counts at the next deal's write.
TEST_F(WinnableDealsTest, ADamagedFileIsSetAsideAndNeverWrittenOver) {
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "\x89PNG garbage"},
        {"cut short", R"({"winnableDealsOnly": true, "judged": [2, 1, 1], "winnable": [1, 1)"},
        {"an array", "[1, 2, 3]"},
        {"the switch not a boolean",
         R"({"winnableDealsOnly": "yes", "judged": [0, 0, 0], "winnable": [0, 0, 0]})"},
        {"a count as text",
         R"({"winnableDealsOnly": true, "judged": ["2", 1, 1], "winnable": [0, 0, 0]})"},
        {"a negative count",
         R"({"winnableDealsOnly": true, "judged": [-3, 1, 1], "winnable": [0, 0, 0]})"},
        {"a count beyond an int",
         R"({"winnableDealsOnly": true, "judged": [5000000000, 1, 1], "winnable": [0, 0, 0]})"},
        {"a short list", R"({"winnableDealsOnly": true, "judged": [7], "winnable": [0, 0, 0]})"},
        {"more winnable than judged",
         R"({"winnableDealsOnly": true, "judged": [2, 1, 1], "winnable": [9, 1, 0]})"},
        {"nested past any real file", std::string(300'000, '[') + std::string(300'000, ']')},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(file().string() + ".bad");
        std::ofstream(file(), std::ios::binary) << bytes;
        logLines.clear();
        const WinnableDeals::Record& r = reread();
        EXPECT_FALSE(r.only);
        EXPECT_EQ(r.judged, (Counts{0, 0, 0}));
        EXPECT_EQ(contentOf(file().string() + ".bad"), bytes);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_THAT(logLines[0], ::testing::HasSubstr("set aside as " + file().string() + ".bad"));
        WinnableDeals::countDeal(false, true);
        EXPECT_EQ(contentOf(file().string() + ".bad"), bytes) << "the next deal keeps it";
    }
}

TEST_F(WinnableDealsTest, MembersLeftOutTakeTheirDefaultsAndOnesItDoesNotKnowAreLeftAlone) {
    struct Case {
        const char* bytes;
        bool only;
        Counts judged;
    };
    const Case cases[] = {
        {R"({"winnableDealsOnly": true})", true, {0, 0, 0}},
        {R"({"judged": [3, 2, 1]})", false, {3, 2, 1}},
        {R"({"winnableDealsOnly": true, "judged": [3, 2, 1], "winnable": [2, 1, 1], "x": 1})",
         true,
         {3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::ofstream(file(), std::ios::binary) << c.bytes;
        EXPECT_EQ(reread().only, c.only);
        EXPECT_EQ(reread().judged, c.judged);
        EXPECT_FALSE(std::filesystem::exists(file().string() + ".bad"));
    }
}

TEST_F(WinnableDealsTest, AnUnreadableFileIsSetAsideAndOneThatCannotBeStaysAsItIs) {
    WinnableDeals::countDeal(true, true);
    const std::string bytes = contentOf(file());
    RecordFileOps::install(std::make_unique<FaultyOps>(FaultyOps::Read));
    EXPECT_EQ(reread().judged, (Counts{0, 0, 0}));
    EXPECT_EQ(contentOf(file().string() + ".bad"), bytes);

    // Every .bad name taken: the unreadable file stays, and no deal of this launch replaces it.
    std::ofstream(file(), std::ios::binary) << bytes;
    for (int n = 2; n <= 100; ++n)
        std::ofstream(file().string() + ".bad." + std::to_string(n)) << "taken";
    logLines.clear();
    EXPECT_EQ(reread().judged, (Counts{0, 0, 0}));
    RecordFileOps::install(nullptr);
    WinnableDeals::countDeal(false, false);
    WinnableDeals::setOnly(true);
    EXPECT_EQ(contentOf(file()), bytes);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_THAT(logLines[0], ::testing::HasSubstr("every .bad name is taken"));
    EXPECT_EQ(reread().judged, (Counts{1, 0, 1})) << "the next launch reads it again";
}

}  // namespace
