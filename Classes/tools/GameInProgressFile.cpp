// Reading, setting aside and replacing the kept game's file through the record store.
#include "tools/GameInProgressFile.h"

#include <fcntl.h>
#include <cerrno>
#include <cstring>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "tools/RecordFileOps.h"
#include "tools/RecordStore.h"
#include "tools/WriteAfterFrame.h"

namespace {

// The first of NAME.bad, NAME.bad.2, ... that is not there, or "" when all are taken.
std::string freeBadName(const std::string& path) {
    RecordFileOps& ops = RecordFileOps::getInstance();
    constexpr int kTries = 100;
    for (int n = 1; n <= kTries; ++n) {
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

WriteAfterFrame& GameInProgressFile::keptWrite() {
    static WriteAfterFrame write([] { writeWaiting(); });
    return write;
}

std::string GameInProgressFile::path() {
    return engine::FileUtils::getInstance().getWritablePath() + GameInProgress::kFileName;
}

std::optional<GameInProgress> GameInProgressFile::load() {
    keptWrite().flush();
    FileFault fault;
    const std::optional<std::string> bytes = RecordStore::readFile(path(), fault);
    if (!bytes) {
        if (fault.error != ENOENT) setAside(fault.describe());
        return std::nullopt;
    }
    std::string problem;
    std::optional<GameInProgress> game = GameInProgress::fromBytes(*bytes, problem);
    if (!game) {
        setAside(problem);
        return std::nullopt;
    }
    lastBytes = *bytes;
    return game;
}

std::optional<GameInProgress> GameInProgressFile::peek() {
    FileFault fault;
    const std::optional<std::string> bytes = RecordStore::readFile(path(), fault);
    std::string problem;
    return bytes ? GameInProgress::fromBytes(*bytes, problem) : std::nullopt;
}

void GameInProgressFile::setAside(const std::string& problem) {
    RecordFileOps& ops = RecordFileOps::getInstance();
    const std::string from = path();
    const std::string to = freeBadName(from);
    if (!to.empty() && ops.rename(from.c_str(), to.c_str()) == 0) {
        engine::log("game in progress: %s set aside as %s, a new game is dealt: %s", from.c_str(),
                    to.c_str(), problem.c_str());
        return;
    }
    engine::log("game in progress: %s not resumed and could not be set aside (%s): %s",
                from.c_str(), to.empty() ? "every .bad name is taken" : std::strerror(errno),
                problem.c_str());
}

void GameInProgressFile::save(const GameInProgress& game) {
    waitingBytes = game.toBytes();
    keptWrite().ask();
}

void GameInProgressFile::writeWaiting() {
    std::string bytes = std::move(waitingBytes);
    if (bytes == lastBytes) return;
    FileFault fault;
    if (RecordStore::replaceFile(path(), bytes, fault)) {
        lastBytes = std::move(bytes);
        failing = false;
        return;
    }
    if (!failing) {
        engine::log("game in progress: not kept, play goes on and the last kept game stays: %s",
                    fault.describe().c_str());
    }
    failing = true;
}

void GameInProgressFile::resetForTests() {
    lastBytes.clear();
    failing = false;
}
