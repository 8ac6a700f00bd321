// The file primitives of the record store: a whole-file read that never waits on a strange file,
// and the crash-safe replacement through a temporary file no one else can have prepared.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/i18n/Translate.h"
#include "tools/RecordFileOps.h"
#include "tools/RecordStore.h"

namespace {

constexpr const char* kNotRegular = "is not a regular file";

void logFault(const FileFault& fault) {
    engine::log("record store: %s", fault.describe().c_str());
}

bool failed(FileFault& fault, const char* step, const std::string& path) {
    fault = {step, path, errno};
    return false;
}

bool writeAll(RecordFileOps& ops, int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ops.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that moves nothing without an error would loop for ever; call it full.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes a rename or a new name durable. The new file is already in place, so a failure here
// is only reported: there is no old file left to keep.
void syncDirectory(RecordFileOps& ops, const std::string& path) {
    const std::string dir = directoryOf(path);
    const int fd = ops.open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        logFault({"opening the directory", dir, errno});
        return;
    }
    if (ops.fsync(fd) != 0) logFault({"fsync", dir, errno});
    ops.close(fd);
}

// The file `path` names: itself, or for a link the file at the end of it, so a save the
// player keeps elsewhere behind a link is read and replaced there and the link stays a link.
std::optional<std::string> followLink(const std::string& path, FileFault& fault) {
    struct stat status {};
    // Anything else wrong with the path is for the open or the rename to report.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char* target = ::realpath(path.c_str(), nullptr);
    if (!target) {
        failed(fault, "following the link", path);
        return std::nullopt;
    }
    std::string resolved(target);
    std::free(target);
    return resolved;
}

// Syncs and closes a file just written; on failure it is closed and removed again.
bool finishNewFile(RecordFileOps& ops, int fd, const std::string& path, const std::string& bytes,
                   FileFault& fault) {
    // Every byte goes straight to the descriptor, so there is no user-space buffer to flush.
    const char* failedStep = nullptr;
    if (!writeAll(ops, fd, bytes)) {
        failedStep = "write";
    } else if (ops.fsync(fd) != 0) {
        failedStep = "fsync";
    }
    if (failedStep) {
        failed(fault, failedStep, path);
        ops.close(fd);
        ops.unlink(path.c_str());
        return false;
    }
    if (ops.close(fd) != 0) {
        failed(fault, "close", path);
        ops.unlink(path.c_str());
        return false;
    }
    return true;
}

constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// Not the game's random numbers: drawing from those would change the deals of a seeded run.
std::string uniqueSuffix() {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::random_device device;
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    std::string suffix;
    for (int i = 0; i < 6; ++i) suffix += kLetters[pick(device)];
    return suffix;
}

// A fresh temporary file beside `target`. O_EXCL | O_NOFOLLOW: whatever already sits at a
// name, a link above all, is never opened; another name is tried instead.
int createTemporary(RecordFileOps& ops, const std::string& target, std::string& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target + ".tmp-" + uniqueSuffix();
        const int fd = ops.open(temp.c_str(), kCreateFlags, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Temporary files of earlier runs cut off before their rename: "<file>.tmp" of older builds
// and "<file>.tmp-XXXXXX". unlink takes away a link itself, never the file it points at, and
// leaves a folder standing; such a leftover only costs its name, which is never used again.
void removeLeftovers(RecordFileOps& ops, const std::string& target) {
    const std::string dir = directoryOf(target);
    const std::string oldName = fileNameOf(target) + ".tmp";
    const std::string prefix = oldName + "-";
    DIR* folder = ::opendir(dir.c_str());
    if (!folder) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name(entry->d_name);
        if (name == oldName || name.starts_with(prefix)) leftovers.emplace_back(name);
    }
    ::closedir(folder);
    for (const std::string& name : leftovers) {
        const std::string path = dir + "/" + name;
        // A folder is nothing this writer made: it stays, and is not worth a line per save.
        if (ops.unlink(path.c_str()) != 0 && errno != EISDIR) {
            logFault({"removing the leftover", path, errno});
        }
    }
}

}  // namespace

bool FileFault::noFile() const {
    return step && std::strcmp(step, "open") == 0 && error == ENOENT;
}

std::string FileFault::describe() const {
    return std::string(step ? step : "?") + " of " + path +
           " failed: " + (detail ? detail : std::strerror(error));
}

std::string FileFault::forPlayer() const {
    // The one detail there is: a file refused for not being a regular file.
    if (detail) return engine::tr("the save file is not a regular file");
    switch (error) {
        case EACCES:
        case EPERM:
            return engine::tr("the save folder cannot be written to");
        case EROFS:
            return engine::tr("the disk is read-only");
        case ENOSPC:
        case EDQUOT:
            return engine::tr("the disk is full");
        default:
            break;
    }
    std::string text = std::strerror(error);
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::optional<std::string> RecordStore::readFile(const std::string& path, FileFault& fault) {
    RecordFileOps& ops = RecordFileOps::getInstance();
    const std::optional<std::string> target = followLink(path, fault);
    if (!target) return std::nullopt;
    // O_NONBLOCK: opening a pipe would otherwise wait for a writer for ever.
    const int fd = ops.open(target->c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) {
        failed(fault, "open", path);
        return std::nullopt;
    }
    struct stat status {};
    if (ops.fstat(fd, &status) != 0) {
        failed(fault, "fstat", path);
        ops.close(fd);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        fault = {"open", path, 0, kNotRegular};
        ops.close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < kMaxRecordBytes) {
        const size_t want = std::min(sizeof buffer, kMaxRecordBytes - bytes.size());
        const ssize_t n = ops.read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed(fault, "read", path);
            ops.close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ops.close(fd);
    return bytes;
}

bool RecordStore::replaceFile(const std::string& path, const std::string& bytes, FileFault& fault) {
    RecordFileOps& ops = RecordFileOps::getInstance();
    const std::optional<std::string> target = followLink(path, fault);
    if (!target) return false;
    struct stat old {};
    const bool replacing = ::lstat(target->c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        fault = {"open", path, 0, kNotRegular};
        return false;
    }
    removeLeftovers(ops, *target);

    std::string temp;
    const int fd = createTemporary(ops, *target, temp);
    if (fd < 0) return failed(fault, "open", temp);
    // A save the player made read-only (or private) stays so.
    if (replacing && ops.fchmod(fd, old.st_mode & 07777) != 0) {
        failed(fault, "fchmod", temp);
        ops.close(fd);
        ops.unlink(temp.c_str());
        return false;
    }
    if (!finishNewFile(ops, fd, temp, bytes, fault)) return false;
    if (ops.rename(temp.c_str(), target->c_str()) != 0) {
        failed(fault, "rename", path);
        ops.unlink(temp.c_str());
        return false;
    }
    syncDirectory(ops, *target);
    return true;
}

bool RecordStore::createFile(const std::string& path, const std::string& bytes, FileFault& fault) {
    RecordFileOps& ops = RecordFileOps::getInstance();
    const int fd = ops.open(path.c_str(), kCreateFlags, 0644);
    if (fd < 0) return failed(fault, "open", path);
    if (!finishNewFile(ops, fd, path, bytes, fault)) return false;
    syncDirectory(ops, path);
    return true;
}
