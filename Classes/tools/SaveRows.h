// The row order of the save file, written once for everything that walks a record.
#pragma once

#include <cstddef>

#include "tools/SaveRecord.h"

// Element 0 first; T is const when writing.
template <class Io, class T, size_t N>
void walkArray(Io& io, const char* name, T (&array)[N]) {
    for (size_t i = 0; i < N; ++i) io.field(name, array[i], static_cast<int>(i));
}

// Every row of the save file in file order, each field handed over with its name and array
// indices. The reader, the writer and the dump all go through this one walk, so they can
// never disagree on order or counts. `Rec` is SaveRecord or const SaveRecord.
template <class Io, class Rec>
void walkSaveRows(Io& io, Rec& r) {
    io.field("pokerMode", r.pokerMode);
    io.field("dailyTopScore", r.dailyTopScore);
    for (int i = 0; i < 10; ++i) {
        io.field("scoreDailyTop", r.scoreDailyTop[i], i);
        io.field("scoreDailyName", r.scoreDailyName[i], i);
    }
    for (int s = 0; s < 2; ++s) {
        for (int d = 0; d < 32; ++d) io.field("dailyData", r.dailyData[s][d], s, d);
    }
    for (int i = 0; i < 5; ++i) {
        io.field("statisticsData", r.statisticsData[i], i);
        io.field("statisticsData1Card", r.statisticsData1Card[i], i);
        io.field("statisticsData3Card", r.statisticsData3Card[i], i);
    }
    io.field("highScore3Card", r.highScore3Card);
    for (int i = 0; i < 10; ++i) {
        io.field("scoreTop3Card", r.scoreTop3Card[i], i);
        io.field("scoreTopTime", r.scoreTopTime[i], i);
        io.field("scoreTopTime3Card", r.scoreTopTime3Card[i], i);
    }
    walkArray(io, "C_OnOff", r.C_OnOff);
    io.field("teachIndex", r.teachIndex);
    walkArray(io, "scoreTop", r.scoreTop);
    io.field("firstRate", r.firstRate);
    io.field("highScore", r.highScore);
    io.field("curCoin", r.curCoin);
    io.field("curZuan", r.curZuan);
    io.field("loginDays", r.loginDays);
    io.field("lastAllDays", r.lastAllDays);
    io.field("isFirtFreeAwardGo", r.isFirtFreeAwardGo);
    io.field("isFirtFreeAwardReset", r.isFirtFreeAwardReset);
    io.field("onLineReceivedCount", r.onLineReceivedCount);
    walkArray(io, "mapInfo", r.mapInfo);
    walkArray(io, "mapStar", r.mapStar);
    for (int i = 0; i < 25; ++i) {
        for (int j = 0; j < 3; ++j) {
            io.field("maoDifLockInfo", r.maoDifLockInfo[i][j], i, j);
            io.field("mapDifRateInfo", r.mapDifRateInfo[i][j], i, j);
        }
    }
    walkArray(io, "curTaskCount", r.curTaskCount);
    walkArray(io, "taskMarkType", r.taskMarkType);
    walkArray(io, "taskBox", r.taskBox);
    io.field("curSkillPonts", r.curSkillPonts);
    walkArray(io, "skillLockInfo", r.skillLockInfo);
    walkArray(io, "gunLockInfo", r.gunLockInfo);
    walkArray(io, "curInClipNum", r.curInClipNum);
    walkArray(io, "curBulletNum", r.curBulletNum);
    walkArray(io, "knifeLockInfo", r.knifeLockInfo);
    walkArray(io, "equipBoxInfo", r.equipBoxInfo);
}
