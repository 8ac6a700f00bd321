// The records the writer loop saves: generation g is one exact record whose strings change
// length with g, so a file holding parts of two generations, or cut short, matches none.
#pragma once

#include <optional>
#include <string>

#include "tools/SaveRecord.h"

inline SaveRecord generationRecord(int g) {
    SaveRecord r;
    r.pokerMode = g;
    r.dailyTopScore = g * 3;
    for (int i = 0; i < 10; ++i) {
        r.scoreDailyTop[i] = g * 10 + i;
        r.scoreDailyName[i] = std::string(static_cast<size_t>((g * 7 + i * 13) % 61),
                                          static_cast<char>('a' + (g + i) % 26));
        r.scoreTopTime[i] = std::to_string(g) + "/" + std::to_string(i);
        r.scoreTopTime3Card[i] = std::string(static_cast<size_t>((g + i) % 5), '#');
    }
    for (int s = 0; s < 2; ++s) {
        for (int d = 0; d < 32; ++d) r.dailyData[s][d] = g ^ (s * 32 + d);
    }
    for (int i = 0; i < 5; ++i) r.statisticsData[i] = g + i;
    r.C_OnOff[g % 7] = true;
    r.lastAllDays = 738000 + g;
    r.equipBoxInfo[2] = -g;
    return r;
}

// The generation a save holds, when it is exactly one of them.
inline std::optional<int> generationOf(const std::string& bytes) {
    const int g = SaveRecord::fromBytes(bytes).pokerMode;
    if (bytes != generationRecord(g).toBytes()) return std::nullopt;
    return g;
}
