// The switch and the counts in their JSON file, read whole and checked, replaced whole through
// the save's crash-safe writer; a damaged file is set aside, never written over.
#include "tools/WinnableDeals.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/core/BoundedJson.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "tools/JsonFields.h"
#include "tools/RecordStore.h"
#include "tools/SetAside.h"
#include "tools/WriteAfterFrame.h"

namespace {

using Record = WinnableDeals::Record;

// More deals than anyone plays; a larger count is damage.
constexpr int kMostDeals = 1'000'000'000;

// One count per group, each a whole number from 0 to kMostDeals, or nothing; no list at all
// counts nothing.
std::optional<Record::Counts> countsOf(const nlohmann::json* list) {
    if (!list) return Record::Counts{};
    if (!list->is_array() || list->size() != Record::kGroups) return std::nullopt;
    Record::Counts counts{};
    for (size_t g = 0; g < counts.size(); ++g) {
        const std::optional<int> n = table::intIn(&(*list)[g], 0, kMostDeals);
        if (!n) return std::nullopt;
        counts[g] = *n;
    }
    return counts;
}

// What the file holds, or nothing and why: each member the game writes must have its type and
// range. One left out takes its default (a file of the switch alone is one a person may write);
// members the game does not know are left alone.
std::optional<Record> recordOf(std::string_view bytes, std::string& problem) {
    std::string error;
    const std::optional<nlohmann::json> j =
        engine::parseBoundedJson(bytes, engine::kSmallFileJson, error);
    if (!j || !j->is_object()) {
        problem = j ? "not a JSON object" : error;
        return std::nullopt;
    }
    const nlohmann::json* switchMember = table::field(*j, "winnableDealsOnly");
    const std::optional<bool> only =
        switchMember ? table::boolOf(switchMember) : std::optional<bool>(false);
    const std::optional<Record::Counts> judged = countsOf(table::field(*j, "judged")),
                                        winnable = countsOf(table::field(*j, "winnable"));
    if (!only || !judged || !winnable) {
        problem = "a member of another type, or a list not of three counts";
        return std::nullopt;
    }
    for (size_t g = 0; g < judged->size(); ++g) {
        if ((*winnable)[g] > (*judged)[g]) {
            problem = "more deals winnable than judged";
            return std::nullopt;
        }
    }
    return Record{*only, *judged, *winnable};
}

}  // namespace

Record WinnableDeals::record;
bool WinnableDeals::read = false;
bool WinnableDeals::keptAsItIs = false;

std::string WinnableDeals::path() {
    return engine::FileUtils::getInstance().getWritablePath() + kFileName;
}

Record& WinnableDeals::loaded() {
    if (read) return record;
    read = true;
    record = {};
    FileFault fault;
    const std::optional<std::string> bytes = RecordStore::readFile(path(), fault);
    if (!bytes) {
        if (!fault.noFile()) setAside(fault.describe());
        return record;
    }
    std::string problem;
    if (const std::optional<Record> r = recordOf(*bytes, problem)) {
        record = *r;
    } else {
        setAside(problem);
    }
    return record;
}

void WinnableDeals::setAside(const std::string& problem) {
    const std::string from = path();
    std::string whyNot;
    if (const std::optional<std::string> to = ::setAside(from, whyNot)) {
        engine::log(
            "WinnableDeals: %s set aside as %s; the switch is off and the count starts "
            "again: %s",
            from.c_str(), to->c_str(), problem.c_str());
        return;
    }
    // Its counts are the player's: play goes on with the defaults, the file stays as it is.
    keptAsItIs = true;
    engine::log(
        "WinnableDeals: %s cannot be read (%s) nor set aside (%s); it is not written "
        "over in this launch",
        from.c_str(), problem.c_str(), whyNot.c_str());
}

const Record& WinnableDeals::get() {
    return loaded();
}

void WinnableDeals::save() {
    static WriteAfterFrame write([] { writeFile(); });
    write.ask();
}

void WinnableDeals::writeFile() {
    const Record& r = loaded();
    if (keptAsItIs) return;
    const nlohmann::json j = {
        {"winnableDealsOnly", r.only}, {"judged", r.judged}, {"winnable", r.winnable}};
    FileFault fault;
    if (!RecordStore::replaceFile(path(), j.dump() + "\n", fault)) {
        engine::log("WinnableDeals: %s", fault.describe().c_str());
    }
}

void WinnableDeals::setOnly(bool on) {
    if (std::exchange(loaded().only, on) == on) return;
    save();
}

void WinnableDeals::countDeal(bool drawThree, bool winnable) {
    Record& r = loaded();
    for (const int g : {0, drawThree ? 2 : 1}) {
        // Saturated: a count at its most stays there rather than wrap or read as damage.
        if (r.judged[g] < kMostDeals) ++r.judged[g];
        if (winnable && r.winnable[g] < r.judged[g]) ++r.winnable[g];
    }
    save();
}

void WinnableDeals::clearCounts() {
    Record& r = loaded();
    if (r.judged == Record::Counts{} && r.winnable == Record::Counts{}) return;
    r.judged = {};
    r.winnable = {};
    save();
}

void WinnableDeals::resetForTests() {
    read = false;
    keptAsItIs = false;
    record = {};
}
