// Every field the save file carries, as one value: the store reads a file into a scratch
// record and assigns it whole, and writes by encoding the record it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A value-initialised record is what a file cut at byte 0 reads as: zeros, false and "".
struct SaveRecord {
    int pokerMode = 0;
    int dailyTopScore = 0;
    int scoreDailyTop[10] = {};
    std::string scoreDailyName[10];
    int dailyData[2][32] = {};
    // Element 5 of each statistics array (the win rate) is never stored: it reads 0 after a
    // load and the next deal or win recomputes it.
    int statisticsData[6] = {};
    int statisticsData1Card[6] = {};
    int statisticsData3Card[6] = {};
    int highScore3Card = 0;
    int scoreTop3Card[10] = {};
    std::string scoreTopTime[10];
    std::string scoreTopTime3Card[10];
    bool C_OnOff[7] = {};
    int teachIndex = 0;
    int scoreTop[10] = {};
    int highScore = 0;
    int lastAllDays = 0;

    // Fields of an earlier game that share the file; kept only so it is rewritten whole.
    bool firstRate = false;
    int curCoin = 0;
    int curZuan = 0;
    int loginDays = 0;
    bool isFirtFreeAwardGo = false;
    bool isFirtFreeAwardReset = false;
    int onLineReceivedCount = 0;
    int mapInfo[25] = {};
    int mapStar[25] = {};
    int maoDifLockInfo[25][3] = {};
    int mapDifRateInfo[25][3] = {};
    int curTaskCount[16] = {};
    int taskMarkType[16] = {};
    int taskBox[5] = {};
    int curSkillPonts = 0;
    int skillLockInfo[9] = {};
    int gunLockInfo[14] = {};
    int curInClipNum[14] = {};
    int curBulletNum[14] = {};
    int knifeLockInfo[8] = {};
    int equipBoxInfo[3] = {};

    bool operator==(const SaveRecord&) const = default;

    // Reads any bytes without failing; rows behind the end read as zeros. `ranOut`, when
    // given, tells whether the bytes ended before the record did.
    static SaveRecord fromBytes(std::string_view bytes, bool* ranOut = nullptr);
    static SaveRecord fromBytes(const uint8_t* data, size_t size);
    std::string toBytes() const;
};
