// The record store's saves by name: their log lines, the saves a launch must not write over,
// and the copies of damaged ones.
#include "tools/RecordStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/i18n/Translate.h"
#include "tools/uiTools.h"

namespace {

void logFault(const FileFault& fault) {
    engine::log("record store: %s", fault.describe().c_str());
}

bool is(const char* step, const char* name) {
    return step && std::strcmp(step, name) == 0;
}

// Whether the failure came after the file was open: "file isOK" in the log, else "file isNULL".
bool openedBefore(const FileFault& fault) {
    return !is(fault.step, "open") && !is(fault.step, "following the link");
}

// Saves that exist but must not be written over in this launch, with the player's words for
// why: one that could not be read (the store runs on its defaults then, and writing those over
// the player's records would lose them for good), or a damaged one no copy could be made of.
// A later good read of the same file lifts the block.
std::map<std::string, std::string>& blockedSaves() {
    static std::map<std::string, std::string> reasons;
    return reasons;
}

std::string unreadReason(const FileFault& fault) {
    if (fault.detail) return fault.forPlayer();
    if (is(fault.step, "following the link"))
        return engine::tr("the save file is a link to nothing");
    return engine::tr("the save file cannot be read");
}

// "<save>.damaged-2024-03-05", "-2" after it on the same day, and so on.
std::string damagedCopyName(const std::string& path, int number) {
    const MyDate today = uiTools::getcurrTime();
    char name[64];
    std::snprintf(name, sizeof name, ".damaged-%04d-%02d-%02d", today.year, today.month, today.day);
    std::string copy = path + name;
    if (number > 1) copy += "-" + std::to_string(number);
    return copy;
}

}  // namespace

std::string RecordStore::pathOf(const std::string& name) {
    return engine::FileUtils::getInstance().getWritablePath() + name + "_db";
}

std::optional<std::string> RecordStore::readRecordStore(const std::string& name) {
    const std::string path = pathOf(name);
    engine::trace("record store: %s", path.c_str());
    FileFault fault;
    std::optional<std::string> bytes = readFile(path, fault);
    engine::trace(bytes || openedBefore(fault) ? "file isOK" : "file isNULL");
    if (bytes) {
        blockedSaves().erase(path);
        return bytes;
    }
    // No file is a fresh install; any other failure leaves a save we must not replace.
    if (!fault.noFile()) {
        logFault(fault);
        blockedSaves()[path] = unreadReason(fault);
    }
    return std::nullopt;
}

bool RecordStore::keepDamagedCopy(const std::string& name, const std::string& bytes,
                                  const std::string& damage) {
    const std::string path = pathOf(name);
    FileFault fault;
    for (int number = 1; number <= 100; ++number) {
        const std::string copy = damagedCopyName(path, number);
        if (createFile(copy, bytes, fault)) {
            engine::log("record store: %s is damaged (%s); a copy is kept as %s", path.c_str(),
                        damage.c_str(), copy.c_str());
            return true;
        }
        if (fault.error != EEXIST) break;
    }
    engine::log(
        "record store: %s is damaged (%s) and no copy of it can be kept (%s); it is not "
        "written over in this launch",
        path.c_str(), damage.c_str(), fault.describe().c_str());
    blockedSaves()[path] = "the damaged save file could not be copied aside";
    return false;
}

bool RecordStore::writeRecordStore(const std::string& name, const std::string& bytes,
                                   std::string* whyNot) {
    const std::string path = pathOf(name);
    engine::trace("record store: %s", path.c_str());
    if (const auto blocked = blockedSaves().find(path); blocked != blockedSaves().end()) {
        engine::log("record store: %s is kept as it is: %s", path.c_str(), blocked->second.c_str());
        engine::log("write error!");
        if (whyNot) *whyNot = blocked->second;
        return false;
    }
    FileFault fault;
    if (replaceFile(path, bytes, fault)) {
        engine::trace("file isOK");
        return true;
    }
    engine::trace(openedBefore(fault) ? "file isOK" : "file isNULL");
    logFault(fault);
    engine::log("write error!");
    if (whyNot) *whyNot = fault.forPlayer();
    return false;
}
