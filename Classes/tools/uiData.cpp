// Creation of the data store and its defaults.
#include "tools/uiData.h"

#include <algorithm>

#include "tools/SaveProblem.h"
#include "tools/uiRms.h"

uiData::uiData() {
    initDataInfo();
    uiRms::readRMS();
}

uiData* uiData::getInstance() {
    if (!instance) instance = new uiData();
    return instance;
}

void uiData::initDataInfo() {
    static constexpr bool kSwitches[SWITCH_COUNT] = {true, true, false, false, false, false, true};
    std::copy(std::begin(kSwitches), std::end(kSwitches), C_OnOff);
    curScore = 0;
    curTimeInGame = 0.0f;
    curMoveStep = 0;
    std::fill(std::begin(scoreTop), std::end(scoreTop), 0);
    std::fill(std::begin(scoreTop3Card), std::end(scoreTop3Card), 0);
    std::fill(std::begin(scoreTopTime), std::end(scoreTopTime), "00.00");
    std::fill(std::begin(scoreTopTime3Card), std::end(scoreTopTime3Card), "00.00");
    for (auto& slot : dailyData) std::fill(std::begin(slot), std::end(slot), 0);
    std::fill(std::begin(scoreDailyTop), std::end(scoreDailyTop), 0);
    std::fill(std::begin(scoreDailyName), std::end(scoreDailyName), "----");
    onLineSecond = 30;

    firstRate = false;
    isFirtFreeAwardGo = false;
    isFirtFreeAwardReset = false;
    curCoin = 10000;
    curZuan = 10000;
    loginDays = 0;
    onLineReceivedCount = 0;
    std::fill(std::begin(mapInfo), std::end(mapInfo), 0);
    mapInfo[0] = 1;
    std::fill(std::begin(mapStar), std::end(mapStar), 0);
    mapStar[0] = 3;
    mapStar[1] = 1;
    for (int i = 0; i < 25; ++i) {
        maoDifLockInfo[i][0] = 1;
        maoDifLockInfo[i][1] = 1;
        maoDifLockInfo[i][2] = 0;
        std::fill(std::begin(mapDifRateInfo[i]), std::end(mapDifRateInfo[i]), 0);
    }
    maoDifLockInfo[0][2] = 1;
    mapDifRateInfo[0][0] = 1;
    mapDifRateInfo[0][1] = 5;
    std::fill(std::begin(curTaskCount), std::end(curTaskCount), 0);
    std::fill(std::begin(taskMarkType), std::end(taskMarkType), 0);
    std::fill(std::begin(taskBox), std::end(taskBox), 0);
    curSkillPonts = 198;
    std::fill(std::begin(skillLockInfo), std::end(skillLockInfo), 0);
    skillLockInfo[0] = 1;
    skillLockInfo[3] = 2;
    skillLockInfo[6] = 10;
    std::fill(std::begin(gunLockInfo), std::end(gunLockInfo), -1);
    gunLockInfo[0] = 0;
    gunLockInfo[1] = 1;
    std::fill(std::begin(curInClipNum), std::end(curInClipNum), 0);
    std::fill(std::begin(curBulletNum), std::end(curBulletNum), 0);
    std::fill(std::begin(knifeLockInfo), std::end(knifeLockInfo), -1);
    knifeLockInfo[0] = 0;
    knifeLockInfo[1] = 1;
    equipBoxInfo[0] = 0;
    equipBoxInfo[1] = 1;
    equipBoxInfo[2] = -2;
}

void uiData::resetForTests() {
    delete instance;
    instance = nullptr;
    record = SaveRecord{};
    SaveProblem::resetForTests();
    curScore = 0;
    curTimeInGame = 0.0f;
    curMoveStep = 0;
    onLineSecond = 0;
    timeBackGround = 0;
}
