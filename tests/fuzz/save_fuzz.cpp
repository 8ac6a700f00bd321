// Fuzzes the save-file reader: any bytes load without harm, and what the store then writes
// back reads as the same record, so a damaged save can never drift further on each rewrite.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "extension/io/IOHelper.h"
#include "tools/SaveRecord.h"
#include "tools/uiData.h"
#include "tools/uiRms.h"

namespace {

bool stringsWithinCap(const SaveRecord& r) {
    for (const std::string* group : {r.scoreDailyName, r.scoreTopTime, r.scoreTopTime3Card}) {
        for (int i = 0; i < 10; ++i) {
            if (group[i].size() > static_cast<size_t>(IOHelper::kMaxStringBytes)) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Through the store's own entry point, as a launch reads the file.
    uiRms::readRMSFromBytes(bytes);
    const SaveRecord first = uiData::record;
    if (!stringsWithinCap(first)) __builtin_trap();

    const std::string written = first.toBytes();
    bool ranOut = true;
    const SaveRecord second = SaveRecord::fromBytes(written, &ranOut);
    // What we write is always a whole record, and it reads back as what was loaded.
    if (ranOut || !(second == first)) __builtin_trap();
    if (second.toBytes() != written) __builtin_trap();
    return 0;
}
