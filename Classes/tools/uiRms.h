// The save file of the data store: read once when the store is created, rewritten whole by
// every writer of a value that must survive a restart.
#pragma once

#include <string_view>

class uiRms {
  public:
    static constexpr const char* kRecordStoreName = "engine_poker_rms";

    // Overwrites every saved field of the store with the file's; without a file the store
    // stays as it is (a fresh install).
    static void readRMS();
    // Replaces the file with the store's saved fields; on failure the old file stays and the
    // game goes on with the state in memory.
    static void writeRMS();

    // Loads a record from bytes into the store the way readRMS does: parsed whole first, then
    // assigned in one step. The fuzz target and tests read through it.
    static void readRMSFromBytes(std::string_view bytes);
};
