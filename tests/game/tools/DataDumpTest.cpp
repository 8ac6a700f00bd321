// The store's part of the headless dump: every field under its own name and shape.
#include <nlohmann/json.hpp>

#include <set>

#include "StoreFixture.h"
#include "tools/uiDataDump.h"

TEST_F(StoreFixture, DumpNamesEveryFieldOfTheStore) {
    uiData::getInstance();
    const nlohmann::json dump = uiDataDump::toJson();
    // Collecting the keys in a set makes the comparison independent of the order in which the dump
    // writes them.
    std::set<std::string> keys;
    for (const auto& item : dump.items()) keys.insert(item.key());
    // These are the literal keys, odd spellings such as maoDifLockInfo and isFirtFreeAwardGo
    // included; a tidied name here would no longer match the dump.
    const std::set<std::string> expected{"pokerMode",
                                         "C_OnOff",
                                         "curScore",
                                         "curTimeInGame",
                                         "curMoveStep",
                                         "highScore",
                                         "highScore3Card",
                                         "scoreTop",
                                         "scoreTopTime",
                                         "scoreTop3Card",
                                         "scoreTopTime3Card",
                                         "statisticsData",
                                         "statisticsData1Card",
                                         "statisticsData3Card",
                                         "dailyData",
                                         "dailyTopScore",
                                         "scoreDailyTop",
                                         "scoreDailyName",
                                         "lastAllDays",
                                         "teachIndex",
                                         "onLineSecond",
                                         "timeBackGround",
                                         "firstRate",
                                         "curCoin",
                                         "curZuan",
                                         "loginDays",
                                         "isFirtFreeAwardGo",
                                         "isFirtFreeAwardReset",
                                         "onLineReceivedCount",
                                         "mapInfo",
                                         "mapStar",
                                         "maoDifLockInfo",
                                         "mapDifRateInfo",
                                         "curTaskCount",
                                         "taskMarkType",
                                         "taskBox",
                                         "curSkillPonts",
                                         "skillLockInfo",
                                         "gunLockInfo",
                                         "curInClipNum",
                                         "curBulletNum",
                                         "knifeLockInfo",
                                         "equipBoxInfo"};
    // Set equality works in both directions: a field that drops out of the dump fails, and so does
    // one that is added without being listed above. Whoever changes the dumped fields has to
    // change the list with them.
    EXPECT_EQ(keys, expected);
}

TEST_F(StoreFixture, DumpKeepsArrayShapesAndValues) {
    uiData::getInstance();
    // The values go into the last slot of their row or array, index 5 of 6 and index 31 of 32, so
    // a dump that stopped one element early would lose them.
    uiData::statisticsData[5] = 42;
    uiData::dailyData[1][31] = 3;
    // The quotes must be escaped in JSON text and the last character is two bytes of UTF-8, so
    // this name tests both when the dump is turned into a line and parsed again.
    uiData::scoreDailyName[9] = "\"quoted\" \xc3\xa9";
    const nlohmann::json dump = uiDataDump::toJson();
    // This array is not touched by the test, so it shows the values the store starts with, as
    // booleans and not as 0 and 1.
    EXPECT_EQ(dump["C_OnOff"], nlohmann::json({true, true, false, false, false, false, true}));
    EXPECT_EQ(dump["statisticsData"].size(), 6u);
    EXPECT_EQ(dump["statisticsData"][5], 42) << "the unsaved win rate is shown too";
    // The row count is asserted before row 1 is read, because indexing a constant JSON array past
    // its end is undefined.
    ASSERT_EQ(dump["dailyData"].size(), 2u);
    EXPECT_EQ(dump["dailyData"][1].size(), 32u);
    EXPECT_EQ(dump["dailyData"][1][31], 3);
    EXPECT_EQ(dump["maoDifLockInfo"].size(), 25u);
    EXPECT_EQ(dump["maoDifLockInfo"][0], nlohmann::json({1, 1, 1}));
    EXPECT_EQ(dump["scoreTopTime"][0], "00.00");
    EXPECT_EQ(dump["scoreDailyName"][9], "\"quoted\" \xc3\xa9");
    // The -2 also shows that a negative entry keeps its sign.
    EXPECT_EQ(dump["equipBoxInfo"], nlohmann::json({0, 1, -2}));
    EXPECT_EQ(dump["onLineSecond"], 30);
    // The dump is written out as text and read back; equality means that no value, the quoted name
    // included, is changed by the trip.
    EXPECT_EQ(nlohmann::json::parse(dump.dump()), dump) << "the line parses back";
}
