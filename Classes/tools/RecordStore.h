// The record store: the one file in the writable directory that holds a record, read whole
// and replaced whole, so a failed or interrupted write never leaves a damaged save.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// A step of reading or replacing a file that failed: which, on which path, and errno.
struct FileFault {
    const char* step = nullptr;  // "open", "read", "write", "fsync", "close", "rename"...
    std::string path;
    int error = 0;
    // Said instead of errno's text where errno has nothing to say ("is not a regular file").
    const char* detail = nullptr;

    // Nothing at the path at all: a fresh install, or a file not made yet. A link to nothing
    // is not this: something the player put there does not lead to a file.
    bool noFile() const;

    // "write of PATH failed: No space left on device"
    std::string describe() const;
    // The same in the player's words, for the notice that progress cannot be saved: "the disk
    // is full", "the save folder cannot be written to".
    std::string forPlayer() const;
};

class RecordStore {
  public:
    // More than any record of the game can hold (every string at its cap); a larger file is
    // read only this far, so a stray huge file cannot exhaust memory.
    static constexpr size_t kMaxRecordBytes = size_t{1} << 20;

    // Writable path + name + "_db".
    static std::string pathOf(const std::string& name);

    // The file's bytes, or nothing when it cannot be opened or read. Logs the full path and
    // "file isOK" or "file isNULL". Until a later good read, a save that is there but fails to
    // open or read (a folder, a pipe or a link to nothing at its name count as such) blocks
    // writeRecordStore.
    static std::optional<std::string> readRecordStore(const std::string& name);

    // Keeps `bytes`, a damaged record of the store `name` as this launch read it, in a new
    // file beside the save: "<save>.damaged-YYYY-MM-DD", then "-2", "-3"... so an earlier copy
    // is never replaced. Logs one line saying what `damage` was found and where the copy is.
    // When no copy can be made, writes of the store are refused for the rest of the launch, so
    // the damaged record is never written over without one; the answer is then false.
    static bool keepDamagedCopy(const std::string& name, const std::string& bytes,
                                const std::string& damage);

    // Replaces the save with `bytes` through replaceFile. Any failure is logged with "write
    // error!", leaves the old save as it was and puts the player's words for it in `whyNot`;
    // the answer is then false. A save that exists but failed to read in this launch is
    // refused the same way, so the defaults the game then runs on never replace the player's
    // records.
    static bool writeRecordStore(const std::string& name, const std::string& bytes,
                                 std::string* whyNot = nullptr);

    // The file primitives under the ones above, for any file the game keeps beside the save;
    // they log nothing of their own but a failed sync of the folder and a leftover that cannot
    // be removed. A link at `path` is followed to its file, which is read and replaced in its
    // own folder, so the link stays; anything but a regular file at the end is refused without
    // waiting on it.
    // `readFile`: the whole file, up to kMaxRecordBytes, or nothing and the fault (step "open",
    // error ENOENT: there is no file).
    static std::optional<std::string> readFile(const std::string& path, FileFault& fault);
    // `replaceFile`: the crash-safe rewrite. The bytes go to a new temporary file of a unique
    // name in the same folder (created exclusively, never through a link), with the mode of
    // the file it replaces; it is synced, closed and renamed over the file, then the folder is
    // synced. Temporary files that earlier runs left are removed first. On failure the old file
    // stays, the temporary file is gone, and the fault says what failed.
    static bool replaceFile(const std::string& path, const std::string& bytes, FileFault& fault);
    // `createFile`: a new file holding `bytes`, synced; never replaces or follows anything at
    // `path` (error EEXIST then). On failure nothing is left at `path`.
    static bool createFile(const std::string& path, const std::string& bytes, FileFault& fault);
};
