// The switch and the counts in their JSON file, read whole and replaced whole through the save's
// crash-safe writer.
#include "tools/WinnableDeals.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/BoundedJson.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "tools/RecordStore.h"
#include "tools/WriteAfterFrame.h"

namespace {

// A count read from the file: a whole number from 0 on, else 0.
int countOf(const nlohmann::json& list, size_t i) {
    if (!list.is_array() || i >= list.size() || !list[i].is_number_integer()) return 0;
    const long long n = list[i].get<long long>();
    return n < 0 || n > 1'000'000'000 ? 0 : static_cast<int>(n);
}

}  // namespace

WinnableDeals::Record WinnableDeals::record;
bool WinnableDeals::read = false;

std::string WinnableDeals::path() {
    return engine::FileUtils::getInstance().getWritablePath() + kFileName;
}

WinnableDeals::Record& WinnableDeals::loaded() {
    if (read) return record;
    read = true;
    record = {};
    FileFault fault;
    const std::optional<std::string> bytes = RecordStore::readFile(path(), fault);
    if (!bytes) return record;
    std::string error;
    const nlohmann::json j =
        engine::parseBoundedJson(*bytes, engine::kSmallFileJson, error).value_or(nlohmann::json());
    if (!j.is_object()) {
        engine::log("WinnableDeals: %s cannot be read; the switch is off", path().c_str());
        return record;
    }
    if (const auto only = j.find("winnableDealsOnly"); only != j.end() && only->is_boolean()) {
        record.only = only->get<bool>();
    }
    for (size_t g = 0; g < kGroups; ++g) {
        record.judged[g] = countOf(j.value("judged", nlohmann::json()), g);
        record.winnable[g] =
            std::min(record.judged[g], countOf(j.value("winnable", nlohmann::json()), g));
    }
    return record;
}

const WinnableDeals::Record& WinnableDeals::get() {
    return loaded();
}

void WinnableDeals::save() {
    static WriteAfterFrame write([] { writeFile(); });
    write.ask();
}

void WinnableDeals::writeFile() {
    const Record& r = loaded();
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
        ++r.judged[g];
        if (winnable) ++r.winnable[g];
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
    record = {};
}
