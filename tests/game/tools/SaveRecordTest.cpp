// The bytes of the save record: the default layout, round trips, and hostile or cut input.
#include <climits>

#include "StoreFixture.h"
#include "extension/io/IOHelper.h"
#include "tools/SaveRecord.h"

namespace {

// Every field set, to values that differ from each other and from the defaults.
SaveRecord distinctRecord() {
    SaveRecord r;
    // The counter gives each int it fills its own value, so two such fields swapped between
    // writing and reading cannot go unnoticed.
    int next = 1000;
    auto fill = [&next](auto& array) {
        for (auto& v : array) v = next++;
    };
    r.pokerMode = 2;
    r.dailyTopScore = next++;
    fill(r.scoreDailyTop);
    for (int i = 0; i < 10; ++i) {
        r.scoreDailyName[i] = "name" + std::to_string(i);
        r.scoreTopTime[i] = "2024/3/" + std::to_string(i + 1) + " 12:5";
        r.scoreTopTime3Card[i] = "2023/12/" + std::to_string(i + 20) + " 0:0";
    }
    for (auto& slot : r.dailyData) fill(slot);
    // Stops at slot 4. Slot 5 is the win rate, which is not stored, and a value there would break
    // the equality after a round trip.
    for (int i = 0; i < 5; ++i) {
        r.statisticsData[i] = next++;
        r.statisticsData1Card[i] = next++;
        r.statisticsData3Card[i] = next++;
    }
    r.highScore3Card = next++;
    fill(r.scoreTop3Card);
    std::fill(std::begin(r.C_OnOff), std::end(r.C_OnOff), true);
    // Bools cannot all differ, so one false among true values helps to show a switch read from the
    // wrong place.
    r.C_OnOff[uiData::LIMITED_PASSES] = false;
    r.teachIndex = 1;
    fill(r.scoreTop);
    r.firstRate = true;
    r.highScore = next++;
    r.curCoin = next++;
    r.curZuan = next++;
    r.loginDays = next++;
    r.lastAllDays = 738885;
    r.isFirtFreeAwardGo = true;
    r.isFirtFreeAwardReset = true;
    r.onLineReceivedCount = -next++;
    fill(r.mapInfo);
    fill(r.mapStar);
    for (auto& row : r.maoDifLockInfo) fill(row);
    for (auto& row : r.mapDifRateInfo) fill(row);
    fill(r.curTaskCount);
    fill(r.taskMarkType);
    fill(r.taskBox);
    r.curSkillPonts = next++;
    fill(r.skillLockInfo);
    fill(r.gunLockInfo);
    fill(r.curInClipNum);
    fill(r.curBulletNum);
    fill(r.knifeLockInfo);
    fill(r.equipBoxInfo);
    return r;
}

// Works on the shared state of uiData and returns a copy. The reset comes first so that values set
// by an earlier test do not get in; whatever the store held before the call is lost.
SaveRecord defaultRecord() {
    uiData::resetForTests();
    uiData::initDataInfo();
    return uiData::record;
}

}  // namespace

TEST(SaveRecordLayout, DefaultsEncodeTo1946BytesWithEveryRowAtItsOffset) {
    const std::string bytes = defaultRecord().toBytes();
    // Fatal, because the offsets below hold only for this length and intAt throws past the end.
    ASSERT_EQ(bytes.size(), 1946u);

    struct Ints {
        const char* row;
        size_t offset;
        std::vector<int> values;
    };
    // The offsets hold for the default texts only, since a string is a 4-byte length followed by
    // its text. A daily entry is 4 + 4 + 4 = 12 bytes, so the second starts at 8 + 12 = 20. A date
    // is 4 + 5 = 9 bytes, so the length after the one at 452 is at 461. Nothing is aligned: the
    // seven switches at 668 take a byte each and teachIndex follows at 675.
    const Ints rows[] = {
        {"pokerMode, dailyTopScore", 0, {0, 0}},
        {"first daily entry: score, name length", 8, {0, 4}},
        {"second daily entry score", 20, {0}},
        {"first top entry: score, date length", 448, {0, 5}},
        {"second date length", 461, {5}},
        {"teachIndex", 675, {0}},
        {"highScore, curCoin, curZuan, loginDays, lastAllDays", 720, {0, 10000, 10000, 0, 0}},
        {"mapInfo", 746, {1, 0}},
        {"mapStar", 846, {3, 1, 0}},
        {"lock/rate pairs of map 0 and 1", 946, {1, 1, 1, 5, 1, 0, 1, 0, 1, 0, 0, 0}},
        {"curSkillPonts, skillLockInfo", 1694, {198, 1, 0, 0, 2, 0, 0, 10, 0, 0}},
        {"gunLockInfo", 1734, {0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"curInClipNum starts", 1790, {0}},
        {"knifeLockInfo", 1902, {0, 1, -1, -1, -1, -1, -1, -1}},
        {"equipBoxInfo ends the record", 1934, {0, 1, -2}},
    };
    for (const Ints& row : rows) {
        SCOPED_TRACE(row.row);
        for (size_t i = 0; i < row.values.size(); ++i) {
            // A change made alike to writing and reading would pass a round trip, but it fails
            // here because intAt does not use the reader.
            EXPECT_EQ(intAt(bytes, row.offset + 4 * i), row.values[i]) << "element " << i;
        }
    }
    EXPECT_EQ(bytes.substr(16, 4), "----");
    EXPECT_EQ(bytes.substr(452, 9), std::string("\5\0\0\0", 4) + "00.00");
    EXPECT_EQ(bytes.substr(668, 7), std::string("\1\1\0\0\0\0\1", 7));
    EXPECT_EQ(bytes.substr(740, 2), std::string("\0\0", 2));  // the two award flags
}

TEST(SaveRecordLayout, EveryFieldSurvivesEncodeAndDecode) {
    const SaveRecord original = distinctRecord();
    // Starts true, so the check below also proves that fromBytes clears the flag for a complete
    // record.
    bool ranOut = true;
    EXPECT_EQ(SaveRecord::fromBytes(original.toBytes(), &ranOut), original);
    EXPECT_FALSE(ranOut);
}

TEST(SaveRecordLayout, WinRateIsNotStored) {
    SaveRecord withRate = distinctRecord();
    withRate.statisticsData[5] = 42;
    withRate.statisticsData1Card[5] = 43;
    withRate.statisticsData3Card[5] = 44;
    // Equal bytes show that slot 5 of the three tables has no place in the file; after reading it
    // is 0.
    EXPECT_EQ(withRate.toBytes(), distinctRecord().toBytes());
    EXPECT_EQ(SaveRecord::fromBytes(withRate.toBytes()).statisticsData[5], 0);
}

TEST(SaveRecordStrings, TextComesBackByteForByte) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"accents", "Zo\xc3\xab Ren\xc3\xa9"},
        {"CJK and emoji", "\xe5\x90\x8d\xe5\x89\x8d \xf0\x9f\x83\x8f"},
        {"invalid UTF-8 is copied, not checked", "\xff\xfe\xc3"},
        {"embedded NUL", std::string("a\0b", 3)},
        {"format directives are plain text", "%s%n%d"},
        {"at the cap", std::string(IOHelper::kMaxStringBytes, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRecord r = distinctRecord();
        // Both texts have more fields behind them, so comparing whole records also catches a
        // length that throws the rest out of step.
        r.scoreDailyName[9] = c.text;
        r.scoreTopTime3Card[0] = c.text;
        const SaveRecord back = SaveRecord::fromBytes(r.toBytes());
        EXPECT_EQ(back.scoreDailyName[9], c.text);
        EXPECT_EQ(back, r);
    }
}

TEST(SaveRecordStrings, EmptyStringIsFourZeroBytesOfLength) {
    SaveRecord r = defaultRecord();
    r.scoreDailyName[0].clear();
    const std::string bytes = r.toBytes();
    EXPECT_EQ(bytes.size(), 1946u - 4);
    // score 0, length 0 with no text, then the next entry's score 0 and its length 4.
    EXPECT_EQ(bytes.substr(8, 16), std::string(12, '\0') + intBytes(4));
}

// The length written must be that of the cut text. If it still counted the 100 extra bytes, the
// reader would take them from the rows that follow.
TEST(SaveRecordStrings, OverlongTextIsWrittenCutAtTheCap) {
    SaveRecord r = defaultRecord();
    r.scoreDailyName[0] = std::string(IOHelper::kMaxStringBytes + 100, 'n');
    const SaveRecord back = SaveRecord::fromBytes(r.toBytes());
    EXPECT_EQ(back.scoreDailyName[0], std::string(IOHelper::kMaxStringBytes, 'n'));
    EXPECT_EQ(back.scoreDailyName[1], "----");  // the rows behind it stay in step
}

// The reader must take any length field without trusting it.
TEST(SaveRecordStrings, UntrustedLengthsNeitherOverreadNorDesynchronise) {
    // pokerMode, dailyTopScore, scoreDailyTop[0], then the first name's length.
    const std::string head = intBytes(3) + intBytes(77) + intBytes(500);
    struct Case {
        const char* name;
        std::string tail;  // from the length field on
        std::string expectedName;
        int expectedNextScore;
        bool expectRanOut;
    };
    const std::string big(5000, 'b');
    // expectedNextScore shows whether the reader stopped at the right byte. A negative length uses
    // up only its own four bytes, so 321 comes next. For 5000 the reader keeps the cap and passes
    // over the rest of the text, which brings it to 654. INT_MAX takes the three bytes there are,
    // so the next score reads 0. Every input ends long before the last field, so ranOut is true in
    // each case.
    const Case cases[] = {
        {"negative length reads as empty", intBytes(-1) + intBytes(321), "", 321, true},
        {"most negative length", intBytes(INT_MIN) + intBytes(321), "", 321, true},
        {"length beyond the end takes what is there", intBytes(INT_MAX) + "abc", "abc", 0, true},
        {"length over the cap keeps the cap and skips the rest",
         intBytes(5000) + big + intBytes(654), big.substr(0, IOHelper::kMaxStringBytes), 654, true},
        {"length cut in the middle", std::string("\7\0", 2), "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool ranOut = false;
        const SaveRecord r = SaveRecord::fromBytes(head + c.tail, &ranOut);
        EXPECT_EQ(r.pokerMode, 3);
        EXPECT_EQ(r.dailyTopScore, 77);
        EXPECT_EQ(r.scoreDailyTop[0], 500);
        EXPECT_EQ(r.scoreDailyName[0], c.expectedName);
        EXPECT_EQ(r.scoreDailyTop[1], c.expectedNextScore);
        EXPECT_EQ(ranOut, c.expectRanOut);
        EXPECT_EQ(r.equipBoxInfo[2], 0);
    }
}

TEST(SaveRecordCut, FileCutAtEveryOffsetReadsZerosBehindTheCut) {
    SaveRecord full = defaultRecord();
    // A probed field must not be zero in the whole record, or a kept value and a lost one would
    // look alike; pokerMode, for one, is 0 by default. Only ints change here, so the default
    // offsets still hold.
    full.pokerMode = 7;
    full.dailyTopScore = 8;
    full.dailyData[1][31] = 9;
    full.teachIndex = 1;
    full.lastAllDays = 738885;
    const std::string bytes = full.toBytes();

    // A few fields spread over the record, with their place in the default layout.
    struct Probe {
        const char* name;
        size_t offset;
        size_t size;
        std::function<bool(const SaveRecord&)> isFull;
        std::function<bool(const SaveRecord&)> isEmpty;
    };
    // The size is in stored bytes: the name's 8 are 4 of length and 4 of text, and a switch has 1.
    const Probe probes[] = {
        {"pokerMode", 0, 4, [](auto& r) { return r.pokerMode == 7; },
         [](auto& r) { return r.pokerMode == 0; }},
        {"dailyTopScore", 4, 4, [](auto& r) { return r.dailyTopScore == 8; },
         [](auto& r) { return r.dailyTopScore == 0; }},
        {"first daily name", 12, 8, [](auto& r) { return r.scoreDailyName[0] == "----"; },
         [](auto& r) { return r.scoreDailyName[0].empty(); }},
        {"last daily day", 380, 4, [](auto& r) { return r.dailyData[1][31] == 9; },
         [](auto& r) { return r.dailyData[1][31] == 0; }},
        {"last switch", 674, 1, [](auto& r) { return r.C_OnOff[uiData::SHOW_TIMER]; },
         [](auto& r) { return !r.C_OnOff[uiData::SHOW_TIMER]; }},
        {"teachIndex", 675, 4, [](auto& r) { return r.teachIndex == 1; },
         [](auto& r) { return r.teachIndex == 0; }},
        {"lastAllDays", 736, 4, [](auto& r) { return r.lastAllDays == 738885; },
         [](auto& r) { return r.lastAllDays == 0; }},
        {"last field", 1942, 4, [](auto& r) { return r.equipBoxInfo[2] == -2; },
         [](auto& r) { return r.equipBoxInfo[2] == 0; }},
    };
    // Includes bytes.size() itself: that last round reads the whole record and is the only one
    // where ranOut must be false.
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        bool ranOut = false;
        const SaveRecord r = SaveRecord::fromBytes(std::string_view(bytes).substr(0, cut), &ranOut);
        EXPECT_EQ(ranOut, cut < bytes.size());
        for (const Probe& p : probes) {
            // teachIndex at 675 is kept by a cut at 679, while cuts at 676 to 678 leave part of
            // it, which must read 0. The name is no int, so cuts inside it, 13 to 19, meet neither
            // branch.
            if (p.offset + p.size <= cut) {
                EXPECT_TRUE(p.isFull(r)) << p.name << " lost before the cut";
            } else if (p.offset >= cut || p.size == 4) {
                // An int cut through its bytes reads 0 as well, never a mix.
                EXPECT_TRUE(p.isEmpty(r)) << p.name << " not zero behind the cut";
            }
        }
        // The length at bytes 12 to 15 is whole and says 4, but less text follows: a cut at 18
        // gives "--".
        if (cut > 16 && cut < 20) {
            EXPECT_EQ(r.scoreDailyName[0], std::string("----").substr(0, cut - 16))
                << "a cut string keeps the bytes that are there";
        }
    }
}

// What the fuzz target checks, over seeded noise: read, write back, read again, agree.
TEST(SaveRecordCut, ArbitraryBytesReadWriteReadAgree) {
    // A fixed seed gives the same inputs on each run, so a failing round can be repeated.
    srand48(2024);
    for (int round = 0; round < 300; ++round) {
        std::string noise(static_cast<size_t>(lrand48() % 2600), '\0');
        for (char& c : noise) {
            // Mostly small values, so lengths are often plausible and strings get read.
            c = static_cast<char>(lrand48() % 4 == 0 ? lrand48() : lrand48() % 6);
        }
        const SaveRecord first = SaveRecord::fromBytes(noise);
        // The noise itself is not compared, because reading normalises it: a bool byte of 2
        // becomes true and is written as 1, and zeros stand for what was cut off. From the first
        // record on, nothing may change.
        const SaveRecord second = SaveRecord::fromBytes(first.toBytes());
        ASSERT_EQ(first, second) << "round " << round;
    }
}

TEST(SaveRecordPrimitives, ReaderYieldsZerosPastTheEndAndRemembers) {
    // Holds 42 in four bytes, a bool byte of 2, and one byte that is too little for another int.
    // The length is passed because the text contains NUL bytes.
    const std::string bytes("\x2a\0\0\0\2\0", 6);
    IOHelper::Reader in(bytes);
    EXPECT_EQ(in.readInt(), 42);
    EXPECT_TRUE(in.readBool()) << "any non-zero byte is true";
    EXPECT_FALSE(in.ranOut());
    EXPECT_EQ(in.readInt(), 0) << "one byte left of four";
    EXPECT_TRUE(in.ranOut());
    EXPECT_FALSE(in.readBool());
    // The length field is itself past the end and reads as 0, so the text is empty.
    EXPECT_EQ(in.readUTF8String(), "");
}
