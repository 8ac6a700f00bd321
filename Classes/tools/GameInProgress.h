// The game on the table as it is kept between launches: the table value and what lives beside
// it, as a small self-checking JSON text that a person can read in a bug report.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "table/TableState.h"
#include "tools/uiTools.h"

struct GameInProgress {
    // The calendar's month, day and row a daily win counts for (LayerDaily's statics).
    struct DailyPick {
        int year = 0;
        int month = 0;
        int day = 0;
        int row = 0;

        bool operator==(const DailyPick&) const = default;
    };

    // A won game whose win is not recorded yet: kept from the winning step until the table
    // has written the win into the save. `gamesWonBefore` is the save's count of games won
    // (all draw modes) before this win: a save whose count has moved on holds the win already,
    // which is so when the game closed between the save's write and this file's.
    struct WinToRecord {
        MyDate wonAt{};  // local time of the winning step
        int gamesWonBefore = 0;

        bool operator==(const WinToRecord&) const = default;
    };

    table::TableState table;
    float timeInGame = 0;    // seconds
    int gameModeID = 0;      // 0 .. kGameModes - 1, as LayerMainUI::GameMode numbers them
    table::PlayRules rules;  // the stock rules the history was played under
    DailyPick daily;
    std::optional<WinToRecord> winToRecord;  // only with a won table

    bool operator==(const GameInProgress&) const = default;

    static constexpr const char* kFileName = "game-in-progress.json";
    // A file of another version is not read: it is set aside like a damaged one.
    static constexpr int kVersion = 1;
    static constexpr int kGameModes = 4;

    // One member per line: {"game", "version", "check", "timeInGame", "gameModeID",
    // "drawThree", "limitedPasses", "daily", "winToRecord" (only while there is one), "table"}.
    // "check" is the CRC-32 of the compact JSON of everything else, so a cut, damaged or
    // foreign file is known as such while the layout of the text may change. A file without
    // "winToRecord", as every file was before it came, has no win waiting.
    std::string toBytes() const;
    // The game, or nothing and the reason in `problem`: not the JSON of this game, another
    // version, a check that does not match, a field missing or out of range, a win to record
    // beside a table not won, or a table that breaks a rule of play under the file's own stock
    // rules (see table::brokenRule).
    static std::optional<GameInProgress> fromBytes(std::string_view bytes, std::string& problem);
};
