// The game data store: every value that outlives a scene, as static fields read and written
// directly. The saved ones are views into one SaveRecord, so a load assigns them in one step.
#pragma once

#include <atomic>
#include <string>

#include "tools/SaveRecord.h"

class uiData {
  public:
    // Creates the store on the first call: defaults, then the save file on top. Later calls
    // only answer it. Main thread only. The store only holds the settings; the title applies
    // the sound switches once it has loaded them.
    static uiData* getInstance();
    // The defaults. It leaves pokerMode, highScore, highScore3Card, the statistics,
    // dailyTopScore, lastAllDays and teachIndex alone: they start at zero in a fresh process.
    static void initDataInfo();

    // Forgets the instance and every value, as if the process had just started, so one test
    // program can play many launches.
    static void resetForTests();

    // The saved part of the store as one value; the fields below alias into it.
    static inline SaveRecord record{};

    // The settings switches, by their index in C_OnOff.
    enum Switch : int {
        MUSIC,
        SOUND,
        DRAW_THREE,
        LIMITED_PASSES,
        AUTO_COLLECT,
        LEFT_HANDED,
        SHOW_TIMER,
        SWITCH_COUNT
    };

    static inline int& pokerMode = record.pokerMode;
    static inline bool (&C_OnOff)[SWITCH_COUNT] = record.C_OnOff;
    static inline int& highScore = record.highScore;
    static inline int& highScore3Card = record.highScore3Card;
    static inline int (&scoreTop)[10] = record.scoreTop;
    static inline std::string (&scoreTopTime)[10] = record.scoreTopTime;
    static inline int (&scoreTop3Card)[10] = record.scoreTop3Card;
    static inline std::string (&scoreTopTime3Card)[10] = record.scoreTopTime3Card;
    static inline int (&statisticsData)[6] = record.statisticsData;
    static inline int (&statisticsData1Card)[6] = record.statisticsData1Card;
    static inline int (&statisticsData3Card)[6] = record.statisticsData3Card;
    static inline int (&dailyData)[2][32] = record.dailyData;
    static inline int& dailyTopScore = record.dailyTopScore;
    static inline int (&scoreDailyTop)[10] = record.scoreDailyTop;
    static inline std::string (&scoreDailyName)[10] = record.scoreDailyName;
    static inline int& lastAllDays = record.lastAllDays;
    static inline int& teachIndex = record.teachIndex;

    // Fields of an earlier game that the save file still carries.
    static inline bool& firstRate = record.firstRate;
    static inline int& curCoin = record.curCoin;
    static inline int& curZuan = record.curZuan;
    static inline int& loginDays = record.loginDays;
    static inline bool& isFirtFreeAwardGo = record.isFirtFreeAwardGo;
    static inline bool& isFirtFreeAwardReset = record.isFirtFreeAwardReset;
    static inline int& onLineReceivedCount = record.onLineReceivedCount;
    static inline int (&mapInfo)[25] = record.mapInfo;
    static inline int (&mapStar)[25] = record.mapStar;
    static inline int (&maoDifLockInfo)[25][3] = record.maoDifLockInfo;
    static inline int (&mapDifRateInfo)[25][3] = record.mapDifRateInfo;
    static inline int (&curTaskCount)[16] = record.curTaskCount;
    static inline int (&taskMarkType)[16] = record.taskMarkType;
    static inline int (&taskBox)[5] = record.taskBox;
    static inline int& curSkillPonts = record.curSkillPonts;
    static inline int (&skillLockInfo)[9] = record.skillLockInfo;
    static inline int (&gunLockInfo)[14] = record.gunLockInfo;
    static inline int (&curInClipNum)[14] = record.curInClipNum;
    static inline int (&curBulletNum)[14] = record.curBulletNum;
    static inline int (&knifeLockInfo)[8] = record.knifeLockInfo;
    static inline int (&equipBoxInfo)[3] = record.equipBoxInfo;

    // Not saved: the game in progress.
    static inline int curScore = 0;
    static inline float curTimeInGame = 0.0f;
    static inline int curMoveStep = 0;

    // Kept by the clock thread as well as the main thread, hence atomic.
    static inline std::atomic<int> onLineSecond{0};
    static inline std::atomic<int> timeBackGround{0};

    static inline uiData* instance = nullptr;

  private:
    uiData();
};
