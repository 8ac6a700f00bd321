// Reading, setting aside and replacing the kept game's file through the record store.
#include "tools/GameInProgressFile.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/i18n/Translate.h"
#include "tools/RecordStore.h"
#include "tools/SaveProblem.h"
#include "tools/SetAside.h"
#include "tools/WriteAfterFrame.h"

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
        if (!fault.noFile()) setAside(fault.describe());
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
    const std::string from = path();
    std::string whyNot;
    if (const std::optional<std::string> to = ::setAside(from, whyNot)) {
        engine::log("game in progress: %s set aside as %s, a new game is dealt: %s", from.c_str(),
                    to->c_str(), problem.c_str());
        return;
    }
    // Never lost: it stays where it is, and no game of this launch is kept over it.
    keptAsItIs = true;
    engine::log(
        "game in progress: %s not resumed and could not be set aside (%s): %s; no game is kept "
        "in this launch",
        from.c_str(), whyNot.c_str(), problem.c_str());
    SaveProblem::report(SaveProblem::Writer::KeptGame,
                        engine::tr("the damaged game in progress could not be set aside"));
}

void GameInProgressFile::save(const GameInProgress& game) {
    waitingBytes = game.toBytes();
    keptWrite().ask();
}

void GameInProgressFile::writeWaiting() {
    std::string bytes = std::move(waitingBytes);
    if (keptAsItIs || bytes == lastBytes) return;
    FileFault fault;
    if (RecordStore::replaceFile(path(), bytes, fault)) {
        lastBytes = std::move(bytes);
        failing = false;
        SaveProblem::report(SaveProblem::Writer::KeptGame, "");
        return;
    }
    if (!failing) {
        engine::log("game in progress: not kept, play goes on and the last kept game stays: %s",
                    fault.describe().c_str());
    }
    failing = true;
    SaveProblem::report(SaveProblem::Writer::KeptGame, fault.forPlayer());
}

void GameInProgressFile::resetForTests() {
    lastBytes.clear();
    failing = false;
    keptAsItIs = false;
}
