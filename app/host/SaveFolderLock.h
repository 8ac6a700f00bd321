// One game per save folder: an advisory lock on a file in the folder, taken before anything
// there is read and held for the life of the process; the kernel lets go of it however the
// process ends, kill -9 included, so a crash never leaves the folder locked.
#pragma once

#include <string>

namespace host {

inline constexpr const char* kSaveFolderLockFile = "lock";

enum class FolderLock {
    Held,  // this process is the folder's one game
    Busy,  // another game holds the folder: this one must not start
};

// Takes the lock of the folder `dir` for the rest of the process. A folder where no lock can
// be had at all (read-only with no lock file yet, a file system without locks) is played
// without one, said in one log line: the answer is then Held.
FolderLock lockSaveFolder(const std::string& dir);

}  // namespace host
