// The save folder's lock: flock on its lock file, the descriptor kept open until the end.
#include "host/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace host {

FolderLock lockSaveFolder(const std::string& dir) {
    const std::string path =
        dir + (dir.empty() || dir.back() == '/' ? "" : "/") + kSaveFolderLockFile;
    // O_NOFOLLOW: a link planted at the name is no lock file of ours. Read-only is enough for
    // flock, and is all a folder made read-only after the file was created allows.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0) {
        engine::log("save folder: no lock on %s (%s); another game could use the folder too",
                    path.c_str(), std::strerror(errno));
        return FolderLock::Held;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        if (error == EWOULDBLOCK) {
            ::close(fd);
            return FolderLock::Busy;
        }
        engine::log("save folder: no lock on %s (%s); another game could use the folder too",
                    path.c_str(), std::strerror(error));
        ::close(fd);
        return FolderLock::Held;
    }
    // Never closed: the lock lasts as long as the process.
    return FolderLock::Held;
}

}  // namespace host
