// The kept game's text: written member by member, read back with every field checked.
#include "tools/GameInProgress.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"
#include "tools/JsonFields.h"
#include "tools/TableJson.h"

namespace {

using nlohmann::json;
using table::boolOf;
using table::field;
using table::intIn;

constexpr const char* kGame = "klondike game in progress";
// More than any game lasts; a larger clock is damage.
constexpr double kMaxSeconds = 1e9;

uint32_t crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string checkOf(json j) {
    j.erase("check");
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(crc32(j.dump())));
    return hex;
}

// Objects and lists of text one member per line, everything else on the line of its name.
void layOut(const json& j, const std::string& indent, std::string& out) {
    const bool listOfText =
        j.is_array() && !j.empty() &&
        std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_string(); });
    if (!j.is_object() && !listOfText) {
        out += j.dump();
        return;
    }
    const std::string inner = indent + "  ";
    out += j.is_object() ? "{" : "[";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        out += first ? "\n" : ",\n";
        first = false;
        out += inner;
        if (j.is_object()) out += json(it.key()).dump() + ": ";
        layOut(*it, inner, out);
    }
    out += "\n" + indent + (j.is_object() ? "}" : "]");
}

// The calendar's rows are 0 and 1; a day or month of 0 is a calendar never opened, for which a
// daily win counts nothing.
std::optional<GameInProgress::DailyPick> readDaily(const json* v) {
    if (!v) return std::nullopt;
    const std::optional<int> year = intIn(field(*v, "year"), 0, 9999),
                             month = intIn(field(*v, "month"), 0, 12),
                             day = intIn(field(*v, "day"), 0, 31),
                             row = intIn(field(*v, "row"), 0, 1);
    if (!year || !month || !day || !row) return std::nullopt;
    return GameInProgress::DailyPick{*year, *month, *day, *row};
}

// A moment of the clock seam's calendar; the count is the save's, which a damaged save may
// have set to any int.
std::optional<GameInProgress::WinToRecord> readWin(const json& v) {
    const std::optional<int> year = intIn(field(v, "year"), 0, 9999),
                             month = intIn(field(v, "month"), 1, 12),
                             day = intIn(field(v, "day"), 1, 31),
                             hour = intIn(field(v, "hour"), 0, 23),
                             minute = intIn(field(v, "minute"), 0, 59),
                             won = intIn(field(v, "gamesWonBefore"), INT_MIN, INT_MAX);
    if (!year || !month || !day || !hour || !minute || !won) return std::nullopt;
    return GameInProgress::WinToRecord{{*year, *month, *day, *hour, *minute}, *won};
}

}  // namespace

std::string GameInProgress::toBytes() const {
    json j = {
        {"game", kGame},
        {"version", kVersion},
        {"timeInGame", timeInGame},
        {"gameModeID", gameModeID},
        {"drawThree", rules.draw == table::DrawMode::Three},
        {"limitedPasses", rules.passes == table::PassLimit::On},
        {"daily",
         {{"year", daily.year}, {"month", daily.month}, {"day", daily.day}, {"row", daily.row}}},
        {"table", table::tableToJson(table)},
    };
    if (winToRecord) {
        const MyDate& at = winToRecord->wonAt;
        j["winToRecord"] = {{"year", at.year},     {"month", at.month},
                            {"day", at.day},       {"hour", at.hour},
                            {"minute", at.minute}, {"gamesWonBefore", winToRecord->gamesWonBefore}};
    }
    j["check"] = checkOf(j);
    // The order a reader of the file wants, not the sorted one: what it is, then the table.
    static const char* const order[] = {"game",        "version",   "check",         "timeInGame",
                                        "gameModeID",  "drawThree", "limitedPasses", "daily",
                                        "winToRecord", "table"};
    std::string out = "{";
    for (const char* key : order) {
        if (!j.contains(key)) continue;
        out += std::string(out.size() > 1 ? ",\n" : "\n") + "  " + json(key).dump() + ": ";
        layOut(j[key], "  ", out);
    }
    return out + "\n}\n";
}

std::optional<GameInProgress> GameInProgress::fromBytes(std::string_view bytes,
                                                        std::string& problem) {
    std::string error;
    const std::optional<json> parsed =
        engine::parseBoundedJson(bytes, engine::kSmallFileJson, error);
    if (!parsed) {
        problem = "not a game in progress of this game: " + error;
        return std::nullopt;
    }
    const json& j = *parsed;
    const json* game = j.is_object() ? field(j, "game") : nullptr;
    if (!game || *game != kGame) {
        problem = "not a game in progress of this game (cut short, or another file)";
        return std::nullopt;
    }
    const json* version = field(j, "version");
    if (!version || *version != kVersion) {
        problem = "a version this game does not read";
        return std::nullopt;
    }
    const json* check = field(j, "check");
    if (!check || !check->is_string() || *check != checkOf(j)) {
        problem = "its check does not match: it was damaged";
        return std::nullopt;
    }
    const json* time = field(j, "timeInGame");
    const bool timeFits = time && time->is_number() && std::isfinite(time->get<double>()) &&
                          time->get<double>() >= 0 && time->get<double>() <= kMaxSeconds;
    const std::optional<int> mode = intIn(field(j, "gameModeID"), 0, kGameModes - 1);
    const std::optional<bool> drawThree = boolOf(field(j, "drawThree")),
                              limitedPasses = boolOf(field(j, "limitedPasses"));
    const std::optional<DailyPick> daily = readDaily(field(j, "daily"));
    const json* win = field(j, "winToRecord");
    const std::optional<WinToRecord> winToRecord = win ? readWin(*win) : std::nullopt;
    if (!timeFits || !mode || !drawThree || !limitedPasses || !daily || (win && !winToRecord)) {
        problem = "a field missing or out of range";
        return std::nullopt;
    }
    GameInProgress g;
    g.timeInGame = static_cast<float>(time->get<double>());
    g.gameModeID = *mode;
    g.rules = {*drawThree ? table::DrawMode::Three : table::DrawMode::One,
               *limitedPasses ? table::PassLimit::On : table::PassLimit::Off};
    g.daily = *daily;
    g.winToRecord = winToRecord;
    const json* t = field(j, "table");
    std::optional<table::TableState> read =
        t ? table::tableFromJson(*t, g.rules, problem) : std::nullopt;
    if (!read) {
        if (!t) problem = "no table";
        return std::nullopt;
    }
    if (winToRecord && !read->isGameOver) {
        problem = "a win to record beside a game that is not won";
        return std::nullopt;
    }
    g.table = std::move(*read);
    return g;
}
