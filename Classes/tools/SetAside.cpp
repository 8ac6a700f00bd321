// The first free .bad name, and the rename to it.
#include "tools/SetAside.h"

#include <fcntl.h>
#include <cerrno>
#include <cstring>

#include "tools/RecordFileOps.h"

namespace {

constexpr int kNames = 100;

// The first of NAME.bad, NAME.bad.2, ... that is not there, or "" when all are taken.
std::string freeBadName(const std::string& path) {
    RecordFileOps& ops = RecordFileOps::getInstance();
    for (int n = 1; n <= kNames; ++n) {
        const std::string name = path + ".bad" + (n == 1 ? "" : "." + std::to_string(n));
        // Non-blocking, so a stray FIFO under the name cannot hold the game up.
        const int fd = ops.open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0);
        if (fd >= 0) {
            ops.close(fd);
        } else if (errno == ENOENT) {
            return name;
        }
    }
    return "";
}

}  // namespace

std::optional<std::string> setAside(const std::string& path, std::string& whyNot) {
    const std::string to = freeBadName(path);
    if (to.empty()) {
        whyNot = "every .bad name is taken";
        return std::nullopt;
    }
    if (RecordFileOps::getInstance().rename(path.c_str(), to.c_str()) != 0) {
        whyNot = std::strerror(errno);
        return std::nullopt;
    }
    return to;
}
