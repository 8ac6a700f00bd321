// The daily top-10 table's refill for a new day and the placing of one entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "daily/LayerDailyTop.h"
#include "tools/uiData.h"

namespace {

// Checks the static daily table in uiData directly, with no dialog open. The helpers fill the
// paired score and name arrays and copy them out again, so a whole table can be compared at once.
// Tests that involve random draws seed drand48's shared generator first, and one of them replays
// that sequence to predict the refill. The table and the generator are process-wide state, so the
// order of seeding, filling and calling matters inside each test.
class DailyTopTest : public ::testing::Test {
  protected:
    // The table is static and outlives the fixture object, so it is reset on both sides: a test
    // neither inherits rows nor leaves them behind.
    void SetUp() override { uiData::resetForTests(); }
    void TearDown() override { uiData::resetForTests(); }

    // Needs at least ten scores, since the index is unchecked. The names n0 to n9 record each
    // row's starting place, which lets a later comparison show where it moved.
    static void setTable(const std::vector<int>& scores) {
        for (int i = 0; i < 10; ++i) {
            uiData::scoreDailyTop[i] = scores[static_cast<size_t>(i)];
            uiData::scoreDailyName[i] = "n" + std::to_string(i);
        }
    }
    static std::vector<int> scores() {
        return std::vector<int>(std::begin(uiData::scoreDailyTop), std::end(uiData::scoreDailyTop));
    }
    static std::vector<std::string> names() {
        return std::vector<std::string>(std::begin(uiData::scoreDailyName),
                                        std::end(uiData::scoreDailyName));
    }
    static bool inPool(const std::string& name) {
        const auto& pool = LayerDailyTop::dailyNamePool;
        return std::find(pool.begin(), pool.end(), name) != pool.end();
    }
};

}  // namespace

TEST_F(DailyTopTest, NewDayDealsTenPoolEntriesBestFirstKeepingEachPair) {
    srand48(42);
    // The draws the refill makes: per entry a score in 200..699, then a pool index.
    std::vector<std::pair<int, std::string>> drawn;
    for (int i = 0; i < 10; ++i) {
        // lrand48() yields 0 to 2^31-1, so multiplying by 500 and shifting right by 31 scales it
        // to 0..499. A draw of 2^30 gives 250, hence a score of 450. The product needs 64 bits.
        // Score must be drawn before name, because swapping the two calls would pair different
        // numbers.
        const int score = static_cast<int>((static_cast<int64_t>(lrand48()) * 500) >> 31) + 200;
        const int name = static_cast<int>((static_cast<int64_t>(lrand48()) * 80) >> 31);
        drawn.emplace_back(score, LayerDailyTop::dailyNamePool[static_cast<size_t>(name)]);
    }
    // The same seed again rewinds the generator, so the refill consumes the very numbers drawn
    // above.
    srand48(42);
    LayerDailyTop::initDailyTopInfo();

    std::vector<std::pair<int, std::string>> table;
    for (int i = 0; i < 10; ++i)
        table.emplace_back(uiData::scoreDailyTop[i], uiData::scoreDailyName[i]);
    // The comparator is strict, so equal neighbouring scores still count as sorted.
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end(),
                               [](auto& a, auto& b) { return a.first > b.first; }));
    for (const auto& [score, name] : table) {
        EXPECT_GE(score, 200);
        EXPECT_LE(score, 699);
        EXPECT_TRUE(inPool(name)) << name;
    }
    // Both lists are sorted as whole pairs because the order among equal scores is not fixed here.
    // Only the set of pairs has to match.
    std::sort(drawn.begin(), drawn.end());
    std::sort(table.begin(), table.end());
    EXPECT_EQ(table, drawn) << "a name must move with its score";
}

TEST_F(DailyTopTest, PoolHoldsTheEightyNamesInOrder) {
    const auto& pool = LayerDailyTop::dailyNamePool;
    EXPECT_EQ(pool.front(), "John");
    EXPECT_EQ(pool[23], "Elizabeth");
    EXPECT_EQ(pool[52], "Mohammad");
    EXPECT_EQ(pool.back(), "Marta");
    std::vector<std::string> sorted(pool.begin(), pool.end());
    std::sort(sorted.begin(), sorted.end());
    // Sorting brings equal names together, so one pass over neighbours finds any duplicate.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a name twice";
}

TEST_F(DailyTopTest, CommitPlacesBelowEqualScoresAndShiftsTheRest) {
    // A new entry goes after all scores greater than or equal to it, and the tenth row drops out.
    // So 500 lands at index 3, under the old 500, while 100 against a last 100 would belong at
    // index 10 and is refused. The -1 case beats -5 yet stays out, so being higher is not enough:
    // the score must also be above zero.
    const struct {
        const char* name;
        std::vector<int> before;
        int score;
        std::vector<int> after;
        int placedAt;  // -1: the table is unchanged
    } cases[] = {
        {"below an equal score",
         {900, 700, 500, 400, 300, 200, 150, 120, 110, 100},
         500,
         {900, 700, 500, 500, 400, 300, 200, 150, 120, 110},
         3},
        {"lower than every entry",
         {900, 700, 500, 400, 300, 200, 150, 120, 110, 100},
         50,
         {900, 700, 500, 400, 300, 200, 150, 120, 110, 100},
         -1},
        {"equal to the last entry",
         {900, 700, 500, 400, 300, 200, 150, 120, 110, 100},
         100,
         {900, 700, 500, 400, 300, 200, 150, 120, 110, 100},
         -1},
        {"best of all",
         {900, 700, 500, 400, 300, 200, 150, 120, 110, 100},
         1000,
         {1000, 900, 700, 500, 400, 300, 200, 150, 120, 110},
         0},
        {"into an empty table",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         10,
         {10, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         0},
        {"zero never enters",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         0,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         -1},
        {"negative never enters a damaged table",
         {-5, -5, -5, -5, -5, -5, -5, -5, -5, -5},
         -1,
         {-5, -5, -5, -5, -5, -5, -5, -5, -5, -5},
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setTable(c.before);
        const std::vector<std::string> oldNames = names();
        LayerDailyTop::commitScore(c.score, "P");
        EXPECT_EQ(scores(), c.after);
        std::vector<std::string> expectedNames = oldNames;
        // The expected names get the same insert and drop as the scores, which proves both arrays
        // shift together.
        if (c.placedAt >= 0) {
            expectedNames.insert(expectedNames.begin() + c.placedAt, "P");
            expectedNames.pop_back();
        }
        EXPECT_EQ(names(), expectedNames);
    }
}

TEST_F(DailyTopTest, CommitWithoutANameEntersAPoolName) {
    setTable({900, 700, 500, 400, 300, 200, 150, 120, 110, 100});
    srand48(7);
    // 800 falls between 900 and 700, so it takes index 1 and pushes n1 to index 2.
    LayerDailyTop::commitScore(800, "", true);
    EXPECT_EQ(uiData::scoreDailyTop[1], 800);
    EXPECT_TRUE(inPool(uiData::scoreDailyName[1])) << uiData::scoreDailyName[1];
    EXPECT_EQ(uiData::scoreDailyName[2], "n1");
}
