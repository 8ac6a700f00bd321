// Moves the store's saved fields between memory and the record store.
#include "tools/uiRms.h"

#include "tools/RecordStore.h"
#include "tools/SaveProblem.h"
#include "tools/WriteAfterFrame.h"
#include "tools/uiData.h"

namespace {

// What is wrong with a file that read as `record`, or "" when it is exactly what writeRMS
// writes for that record.
std::string damageOf(std::string_view bytes, const SaveRecord& record, bool ranOut) {
    if (ranOut) return "it ends inside the record";
    const std::string whole = record.toBytes();
    if (bytes == whole) return "";
    if (bytes.size() > whole.size() && bytes.substr(0, whole.size()) == whole) {
        return std::to_string(bytes.size() - whole.size()) + " bytes follow the record";
    }
    return "it holds values the game never writes";
}

// The store written as it stands when the write runs.
WriteAfterFrame& recordWrite() {
    static WriteAfterFrame write([] {
        std::string whyNot;
        const bool saved = RecordStore::writeRecordStore(uiRms::kRecordStoreName,
                                                         uiData::record.toBytes(), &whyNot);
        SaveProblem::report(SaveProblem::Writer::Records, saved ? "" : whyNot);
    });
    return write;
}

}  // namespace

void uiRms::readRMS() {
    recordWrite().flush();
    const auto bytes = RecordStore::readRecordStore(kRecordStoreName);
    if (!bytes) return;
    bool ranOut = false;
    const SaveRecord record = SaveRecord::fromBytes(*bytes, &ranOut);
    if (const std::string damage = damageOf(*bytes, record, ranOut); !damage.empty()) {
        RecordStore::keepDamagedCopy(kRecordStoreName, *bytes, damage);
    }
    // A half-parsed file must never show through: the store changes only here, at once.
    uiData::record = record;
}

void uiRms::writeRMS() {
    recordWrite().ask();
}

void uiRms::readRMSFromBytes(std::string_view bytes) {
    uiData::record = SaveRecord::fromBytes(bytes);
}
