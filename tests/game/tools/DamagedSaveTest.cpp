// A save that does not read as a whole record can only be damage, since every write is atomic:
// the launch keeps a copy of it before anything may write over it, and plays on with what it
// could read.
#include <cerrno>
#include <cstdio>

#include "OpenRefusingOps.h"
#include "StoreFixture.h"
#include "tools/SaveProblem.h"
#include "tools/uiTools.h"

namespace fs = std::filesystem;

namespace {

class DamagedSave : public StoreFixture {
  protected:
    std::string fixture(const std::string& file) const {
        std::ifstream in(std::string(KLONDIKE_TEST_DATA) + "/fixtures/save/" + file,
                         std::ios::binary);
        EXPECT_TRUE(in) << "missing fixture " << file;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // "<save>.damaged-YYYY-MM-DD" of the game's today, with "-N" for the Nth copy of the day.
    fs::path copyPath(int number = 1) const {
        const MyDate today = uiTools::getcurrTime();
        char name[64];
        std::snprintf(name, sizeof name, ".damaged-%04d-%02d-%02d", today.year, today.month,
                      today.day);
        std::string path = savePath().string() + name;
        if (number > 1) path += "-" + std::to_string(number);
        return path;
    }

    int copies() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            count += entry.path().filename().string().find(".damaged-") != std::string::npos;
        }
        return count;
    }

    bool loggedDamage(const std::string& damage) const {
        const std::string line = "record store: " + savePath().string() + " is damaged (" + damage +
                                 "); a copy is kept as " + copyPath().string();
        return logged(line);
    }
};

std::string flipBit(std::string bytes, size_t offset, int bit) {
    bytes.at(offset) = static_cast<char>(bytes.at(offset) ^ (1 << bit));
    return bytes;
}

}  // namespace

TEST_F(DamagedSave, DamagedSaveIsCopiedAsideBeforeTheNextSaveWritesOverIt) {
    const std::string rich = fixture("mid-use.sav");
    const struct {
        const char* name;
        std::string bytes;
        const char* damage;
    } cases[] = {
        // The length of the first daily name grows by 2^29: the rest of the file is its text.
        {"string length with a flipped bit", flipBit(rich, 15, 5), "it ends inside the record"},
        {"cut short", rich.substr(0, 700), "it ends inside the record"},
        {"junk behind the record", rich + "junk", "4 bytes follow the record"},
        // The first switch of a fresh save: the game writes 1, and 3 reads as true as well.
        {"switch byte of 3", flipBit(fixture("fresh.sav"), 668, 1),
         "it holds values the game never writes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(copyPath());
        writeSave(c.bytes);
        logLines.clear();
        relaunch();
        EXPECT_TRUE(loggedDamage(c.damage));
        EXPECT_TRUE(contentOf(copyPath()) == c.bytes) << "no faithful copy";
        EXPECT_EQ(uiData::record, SaveRecord::fromBytes(c.bytes)) << "plays on with what it read";

        uiRms::writeRMS();  // the next deal's save
        EXPECT_FALSE(logged("write error!"));
        EXPECT_TRUE(readSave() == uiData::record.toBytes());
        EXPECT_TRUE(contentOf(copyPath()) == c.bytes) << "the copy was written over";
        EXPECT_EQ(copies(), 1);
    }
}

TEST_F(DamagedSave, EarlierCopyOfTheSameDayIsNeverReplaced) {
    const std::string rich = fixture("mid-use.sav");
    const std::string first = rich.substr(0, 100);
    const std::string second = rich.substr(0, 200);
    writeSave(first);
    relaunch();
    writeSave(second);
    relaunch();
    EXPECT_EQ(contentOf(copyPath(1)), first);
    EXPECT_EQ(contentOf(copyPath(2)), second);
    EXPECT_EQ(copies(), 2);
}

TEST_F(DamagedSave, SoundSavesOfAnEarlierBuildMakeNoCopy) {
    for (const char* name : {"fresh.sav", "mid-use.sav", "utf8-names.sav", "long-name.sav"}) {
        SCOPED_TRACE(name);
        writeSave(fixture(name));
        logLines.clear();
        relaunch();
        EXPECT_EQ(copies(), 0);
        for (const std::string& line : logLines) {
            EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
        }
    }
}

TEST_F(DamagedSave, DamagedSaveThatCannotBeCopiedIsNotWrittenOver) {
    const std::string damaged = fixture("mid-use.sav").substr(0, 900);
    writeSave(damaged);
    RecordFileOps::install(std::make_unique<OpenRefusingOps>(
        [](const std::string& path, int) { return path.find(".damaged-") != std::string::npos; },
        ENOSPC));
    relaunch();
    EXPECT_EQ(uiData::record, SaveRecord::fromBytes(damaged));
    uiRms::writeRMS();
    EXPECT_TRUE(logged("write error!"));
    EXPECT_EQ(readSave(), damaged);
    EXPECT_EQ(SaveProblem::take(), "the damaged save file could not be copied aside");
    EXPECT_EQ(copies(), 0);
}
