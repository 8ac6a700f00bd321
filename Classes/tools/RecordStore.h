// The record store: the one file in the writable directory that holds a record, read whole
// and replaced whole, so a failed or interrupted write never leaves a damaged save.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

class RecordStore {
  public:
    // More than any record of the game can hold (every string at its cap); a larger file is
    // read only this far, so a stray huge file cannot exhaust memory.
    static constexpr size_t kMaxRecordBytes = size_t{1} << 20;

    // Writable path + name + "_db".
    static std::string pathOf(const std::string& name);

    // The file's bytes, or nothing when it cannot be opened or read. Logs the full path and
    // "file isOK" or "file isNULL". Until a later good read, a save that is there but fails to
    // open or read blocks writeRecordStore.
    static std::optional<std::string> readRecordStore(const std::string& name);

    // Writes `bytes` to a temporary file beside the save, syncs and closes it, renames it over
    // the save and syncs the directory. Any failure is logged with "write error!", removes the
    // temporary file and leaves the old save as it was; the answer is then false. A save that
    // exists but failed to read in this launch is refused the same way, so the defaults the
    // game then runs on never replace the player's records.
    static bool writeRecordStore(const std::string& name, const std::string& bytes);
};
