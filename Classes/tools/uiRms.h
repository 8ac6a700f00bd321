// The save file of the data store: read once when the store is created, rewritten whole by
// every writer of a value that must survive a restart.
#pragma once

#include <string>
#include <string_view>

class uiRms {
  public:
    static constexpr const char* kRecordStoreName = "engine_poker_rms";

    // Overwrites every saved field of the store with the file's; without a file the store
    // stays as it is (a fresh install). A file that does not read as a whole record, exactly
    // as writeRMS would write it, is damage (the writes are atomic): it is kept aside before
    // anything can write over it, and the game goes on with what could be read.
    static void readRMS();
    // Replaces the file with the store's saved fields, once the frame that asked is shown (a
    // window's), with the fields as they are then; on failure the old file stays and the game
    // goes on with the state in memory, and SaveProblem has the player's words for why.
    static void writeRMS();

    // Loads a record from bytes into the store the way readRMS does: parsed whole first, then
    // assigned in one step. The fuzz target and tests read through it.
    static void readRMSFromBytes(std::string_view bytes);
};
