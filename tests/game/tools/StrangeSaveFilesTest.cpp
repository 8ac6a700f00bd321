// Whatever sits at the save's name or at a temporary name beside it (a pipe, a folder, a link,
// a read-only file), loading never waits on it, saving never follows a link it did not mean to
// and never changes what the player set.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <functional>
#include <vector>

#include "StoreFixture.h"
#include "tools/SaveProblem.h"

namespace fs = std::filesystem;

namespace {

class StrangeSaveFiles : public StoreFixture {
  protected:
    // A file of the player's outside the save folder, which no save may touch.
    fs::path playerFile() {
        const fs::path path = dir / "elsewhere" / "notes.txt";
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "my own notes";
        return path;
    }

    // Every file in the save folder whose name starts with the save's temporary name.
    int temporaryFiles() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            count += entry.path().filename().string().starts_with("engine_poker_rms_db.tmp-");
        }
        return count;
    }

    SaveRecord savedRecord(int pokerMode) {
        uiData::getInstance();
        uiData::pokerMode = pokerMode;
        uiData::scoreDailyName[0] = "Ada";
        return uiData::record;
    }
};

// A launch that blocks on a file must fail here rather than hang the suite; no load comes
// near this bound.
struct HangGuard {
    HangGuard() { alarm(60); }
    ~HangGuard() { alarm(0); }
};

}  // namespace

TEST_F(StrangeSaveFiles, NonRegularFileAtTheSaveNameNeitherHangsTheLoadNorIsReplaced) {
    const struct {
        const char* name;
        void (*make)(const fs::path&);
    } cases[] = {
        {"pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(savePath());
        c.make(savePath());
        logLines.clear();
        {
            HangGuard guard;
            relaunch();
        }
        EXPECT_EQ(uiData::scoreDailyName[0], "----") << "the defaults stay";
        EXPECT_TRUE(logged("record store: open of " + savePath().string() +
                           " failed: is not a regular file"));
        const auto kind = fs::symlink_status(savePath()).type();
        uiRms::writeRMS();
        EXPECT_TRUE(logged("write error!"));
        EXPECT_EQ(fs::symlink_status(savePath()).type(), kind) << "what was there is kept";
        EXPECT_EQ(SaveProblem::take(), "the save file is not a regular file");
        EXPECT_EQ(temporaryFiles(), 0);
    }
}

TEST_F(StrangeSaveFiles, WhatSitsAtTheOldTemporaryNameNeverStopsOrRedirectsASave) {
    const fs::path oldTemporary = savePath().string() + ".tmp";
    const fs::path notes = playerFile();
    const struct {
        const char* name;
        std::function<void()> make;
        fs::file_type leftBehind;
    } cases[] = {
        {"link to a file of the player's", [&] { fs::create_symlink(notes, oldTemporary); },
         fs::file_type::not_found},
        {"link to nowhere", [&] { fs::create_symlink(dir / "missing", oldTemporary); },
         fs::file_type::not_found},
        {"folder with a file in it",
         [&] {
             fs::create_directory(oldTemporary);
             std::ofstream(oldTemporary / "inside") << "x";
         },
         fs::file_type::directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        relaunch();
        c.make();
        const SaveRecord expected = savedRecord(2);
        uiRms::writeRMS();
        EXPECT_FALSE(logged("write error!"));
        EXPECT_EQ(fs::symlink_status(savePath()).type(), fs::file_type::regular);
        EXPECT_EQ(readSave(), expected.toBytes());
        EXPECT_EQ(contentOf(notes), "my own notes") << "a link was followed";
        EXPECT_EQ(fs::symlink_status(oldTemporary).type(), c.leftBehind);
        EXPECT_EQ(temporaryFiles(), 0);
        for (const std::string& line : logLines) {
            EXPECT_EQ(line.find("leftover"), std::string::npos) << "a line on every save: " << line;
        }
        fs::remove_all(oldTemporary);
        fs::remove(savePath());
    }
}

TEST_F(StrangeSaveFiles, TemporaryNameTakenByAnotherFileMakesTheSaveTryAnother) {
    // The first two temporary names the writer picks are already there, as a link of
    // someone else's would be: it must neither open them nor give up.
    class TakenNamesOps : public PosixRecordFileOps {
      public:
        int open(const char* path, int flags, mode_t mode) override {
            if ((flags & O_EXCL) && taken_ < 2) {
                ++taken_;
                tried.push_back(path);
                errno = EEXIST;
                return -1;
            }
            return PosixRecordFileOps::open(path, flags, mode);
        }
        std::vector<std::string> tried;

      private:
        int taken_ = 0;
    };
    const SaveRecord expected = savedRecord(3);
    auto ops = std::make_unique<TakenNamesOps>();
    TakenNamesOps* taken = ops.get();
    RecordFileOps::install(std::move(ops));
    uiRms::writeRMS();
    EXPECT_FALSE(logged("write error!"));
    EXPECT_EQ(readSave(), expected.toBytes());
    ASSERT_EQ(taken->tried.size(), 2u);
    EXPECT_NE(taken->tried[0], taken->tried[1]) << "the same name was tried twice";
}

TEST_F(StrangeSaveFiles, SaveKeepsTheModeThePlayerGaveIt) {
    for (const mode_t mode : {0444, 0600, 0640}) {
        SCOPED_TRACE(mode);
        fs::remove(savePath());
        relaunch();
        uiRms::writeRMS();
        ASSERT_EQ(chmod(savePath().c_str(), mode), 0);
        const SaveRecord expected = savedRecord(static_cast<int>(mode));
        uiRms::writeRMS();
        EXPECT_EQ(readSave(), expected.toBytes());
        struct stat status {};
        ASSERT_EQ(stat(savePath().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
    }
}

TEST_F(StrangeSaveFiles, LinkedSaveIsReadAndReplacedWhereItLeadsAndStaysALink) {
    const fs::path elsewhere = dir / "synced";
    fs::create_directory(elsewhere);
    const fs::path target = elsewhere / "klondike.sav";
    SaveRecord stored;
    stored.highScore = 777;
    std::ofstream(target, std::ios::binary) << stored.toBytes();
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    fs::create_symlink(fs::relative(target, dir), savePath());

    relaunch();
    EXPECT_EQ(uiData::highScore, 777);
    uiData::highScore = 778;
    const SaveRecord expected = uiData::record;
    uiRms::writeRMS();
    EXPECT_FALSE(logged("write error!"));
    EXPECT_TRUE(fs::is_symlink(savePath()));
    EXPECT_EQ(contentOf(target), expected.toBytes());
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    for (const fs::path& folder : {dir, elsewhere}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
        }
    }
}

TEST_F(StrangeSaveFiles, LinkToNothingAtTheSaveNameIsKeptAndNotWrittenThrough) {
    const fs::path missing = dir / "unmounted" / "klondike.sav";
    fs::create_symlink(missing, savePath());
    relaunch();
    uiData::highScore = 5;
    uiRms::writeRMS();
    EXPECT_TRUE(logged("write error!"));
    EXPECT_TRUE(fs::is_symlink(savePath()));
    EXPECT_EQ(fs::read_symlink(savePath()), missing);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(SaveProblem::take(), "the save file is a link to nothing");
}
