// Moves the store's saved fields between memory and the record store.
#include "tools/uiRms.h"

#include "tools/RecordStore.h"
#include "tools/uiData.h"

void uiRms::readRMS() {
    const auto bytes = RecordStore::readRecordStore(kRecordStoreName);
    if (bytes) readRMSFromBytes(*bytes);
}

void uiRms::writeRMS() {
    RecordStore::writeRecordStore(kRecordStoreName, uiData::record.toBytes());
}

void uiRms::readRMSFromBytes(std::string_view bytes) {
    // A half-parsed file must never show through: the store changes only here, at once.
    uiData::record = SaveRecord::fromBytes(bytes);
}
