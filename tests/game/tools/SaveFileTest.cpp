// The save file on disk: load at store creation, whole rewrites, and every way a write can fail.
#include <fcntl.h>
#include <cerrno>
#include <set>

#include "OpenRefusingOps.h"
#include "StoreFixture.h"
#include "tools/RecordStore.h"
#include "tools/SaveProblem.h"

namespace {

// Runs the store through uiData and uiRms in a real temporary directory and makes chosen file
// calls fail, to see what is left on disk. The fault layers derive from PosixRecordFileOps and go
// in through RecordFileOps::install, underneath the code being tested. Checks read the save with
// plain streams, past that layer, so an injected fault cannot disturb them. uiData::getInstance
// loads, uiRms::writeRMS saves and relaunch starts again from the disk, so a layer meant to affect
// a load must be installed before it.
enum class Call { Open, Fchmod, Write, Fsync, Close, Rename };

// Compares only the start of the file name, so a suffix after ".tmp" still counts; the save itself
// has no ".tmp" and does not match.
bool isTemporary(const std::filesystem::path& path) {
    return path.filename().string().starts_with("engine_poker_rms_db.tmp");
}

// POSIX underneath, with one call made to fail on the temporary file, and a count of the
// descriptors still open so a leak on an error path shows.
class FailingOps : public PosixRecordFileOps {
  public:
    explicit FailingOps(std::optional<Call> failing) : failing_(failing) {}

    int open(const char* path, int flags, mode_t mode) override {
        // The name check keeps the save and its folder openable. write, fchmod, fsync and close
        // see only a descriptor and fail on whichever file it belongs to.
        if (fails(Call::Open) && isTemporary(path)) return failWith(EACCES);
        const int fd = PosixRecordFileOps::open(path, flags, mode);
        if (fd >= 0) open_.insert(fd);
        return fd;
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        if (fails(Call::Write)) {
            // Half the record reaches the file first, as on a disk that fills up.
            PosixRecordFileOps::write(fd, data, size / 2);
            // errno is set after the real write, which could otherwise leave its own value there.
            return failWith(ENOSPC);
        }
        return PosixRecordFileOps::write(fd, data, size);
    }
    int fchmod(int fd, mode_t mode) override {
        return fails(Call::Fchmod) ? failWith(EPERM) : PosixRecordFileOps::fchmod(fd, mode);
    }
    int fsync(int fd) override {
        return fails(Call::Fsync) ? failWith(EIO) : PosixRecordFileOps::fsync(fd);
    }
    int close(int fd) override {
        open_.erase(fd);
        // The descriptor is really closed even when a failure is returned, and it has already left
        // the set, so a failed close does not count as a leak.
        const int result = PosixRecordFileOps::close(fd);
        return fails(Call::Close) ? failWith(EIO) : result;
    }
    int rename(const char* from, const char* to) override {
        return fails(Call::Rename) ? failWith(EXDEV) : PosixRecordFileOps::rename(from, to);
    }

    size_t stillOpen() const { return open_.size(); }

  private:
    bool fails(Call call) const { return failing_ == call; }
    static int failWith(int error) {
        errno = error;
        return -1;
    }

    std::optional<Call> failing_;
    std::set<int> open_;
};

// Hands out the record a few bytes at a time and is interrupted once, as slow disks and
// signals do; a writer or reader that assumes one call moves everything loses data.
class DribblingOps : public PosixRecordFileOps {
  public:
    // Fails once before moving a byte, then moves at most 7 bytes a call, so the caller must both
    // retry and continue from the count returned.
    ssize_t write(int fd, const void* data, size_t size) override {
        if (!interrupted_) {
            interrupted_ = true;
            errno = EINTR;
            return -1;
        }
        return PosixRecordFileOps::write(fd, data, std::min<size_t>(size, 7));
    }
    ssize_t read(int fd, void* buffer, size_t size) override {
        return PosixRecordFileOps::read(fd, buffer, std::min<size_t>(size, 5));
    }

  private:
    bool interrupted_ = false;
};

class SaveFile : public StoreFixture {
  protected:
    bool tempFileLeft() const {
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (isTemporary(entry.path())) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(SaveFile, FreshInstallKeepsDefaultsAndLogsThatNoFileExists) {
    uiData::getInstance();
    EXPECT_TRUE(logged("record store: " + savePath().string()));
    EXPECT_TRUE(logged("file isNULL"));
    const bool expected[7] = {true, true, false, false, false, false, true};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), uiData::C_OnOff));
    EXPECT_EQ(uiData::scoreTopTime[9], "00.00");
    EXPECT_EQ(uiData::scoreDailyName[0], "----");
    EXPECT_EQ(uiData::teachIndex, 0);
    EXPECT_EQ(uiData::onLineSecond, 30);
    EXPECT_FALSE(std::filesystem::exists(savePath())) << "nothing is written by loading";
}

TEST_F(SaveFile, FirstWriteOfAFreshInstallIs1946BytesWithTheSwitchBytes) {
    uiData::getInstance();
    uiRms::writeRMS();
    const std::string bytes = readSave();
    // Fatal on a mismatch, because substr below would throw on a file shorter than 668 bytes.
    ASSERT_EQ(bytes.size(), 1946u);
    EXPECT_EQ(bytes.substr(668, 7), std::string("\1\1\0\0\0\0\1", 7));
    EXPECT_TRUE(logged("file isOK"));
    EXPECT_FALSE(logged("write error!"));
    EXPECT_FALSE(tempFileLeft());
}

TEST_F(SaveFile, SavedFieldsComeBackInTheNextLaunch) {
    uiData::getInstance();
    uiData::pokerMode = 2;
    uiData::C_OnOff[uiData::DRAW_THREE] = true;  // the next launch deals draw-three
    uiData::scoreDailyName[3] = "J\xc3\xbcrgen";
    // Fifteen bytes replace the five of "00.00", and the name above takes seven instead of four,
    // so the fields behind them move: this file has 1946 + 10 + 3 = 1959 bytes.
    uiData::scoreTopTime[0] = "2024/2/29 23:59";
    uiData::dailyData[1][0] = 12;
    uiData::statisticsData3Card[1] = 7;
    uiData::statisticsData3Card[5] = 42;  // win rate, recomputed rather than stored
    uiData::lastAllDays = 738885;
    uiData::curCoin = 5;
    uiData::curScore = 99;  // the game in progress is not saved
    // Copied after the assignments, so it holds what must reach the disk. Slot 5 is cleared in the
    // copy only; the 42 stays in memory to show that it is not stored.
    SaveRecord expected = uiData::record;
    expected.statisticsData3Card[5] = 0;
    uiRms::writeRMS();

    relaunch();
    EXPECT_TRUE(logged("file isOK"));
    EXPECT_EQ(uiData::record, expected);
    EXPECT_EQ(uiData::curScore, 0);
    EXPECT_TRUE(uiData::C_OnOff[uiData::DRAW_THREE]);
}

// Coins default to 10000 and dates to "00.00", but this record holds 0 and empty text there. A
// loader that took over only non-zero fields would fail the comparison.
TEST_F(SaveFile, LoadReplacesEveryFieldEvenWhereTheFileHoldsZeros) {
    SaveRecord stored;  // a cut-at-zero file reads like this; here it is on disk whole
    stored.scoreDailyName[0] = "only";
    writeSave(stored.toBytes());
    uiData::getInstance();
    EXPECT_EQ(uiData::record, stored) << "defaults must not show through a loaded file";
}

TEST_F(SaveFile, CutFileLoadsWithoutErrorAndZerosBehindTheCut) {
    uiData::getInstance();
    uiData::lastAllDays = 738885;
    uiRms::writeRMS();
    const std::string whole = readSave();
    // With default texts the tenth name and its length lie at bytes 120 to 127, before the cut,
    // while curCoin at 724 and lastAllDays at 736 lie behind it.
    writeSave(whole.substr(0, 700));  // through teachIndex, then cut
    relaunch();
    EXPECT_EQ(uiData::scoreDailyName[9], "----");
    EXPECT_EQ(uiData::lastAllDays, 0);
    EXPECT_EQ(uiData::curCoin, 0) << "zero behind the cut, not the default";
}

TEST_F(SaveFile, UnwritableDirectoryLogsAndTheGameGoesOn) {
    // Opening a new file does not create its parent folders, so the write fails for every user,
    // root included.
    engine::FileUtils::getInstance().setWritablePath((dir / "missing" / "deeper").string());
    uiData::getInstance();
    uiData::highScore = 1234;
    uiRms::writeRMS();
    EXPECT_TRUE(logged("file isNULL"));
    EXPECT_TRUE(logged("write error!"));
    EXPECT_EQ(uiData::highScore, 1234) << "the state in memory stays";
    uiRms::writeRMS();  // and later writes fail the same way, harmlessly
}

TEST_F(SaveFile, FailedWriteKeepsTheOldSaveByteForByte) {
    uiData::getInstance();
    uiData::highScore = 111;
    uiRms::writeRMS();
    const std::string old = readSave();
    ASSERT_EQ(old.size(), 1946u);

    const struct {
        const char* name;
        Call call;
    } cases[] = {{"open", Call::Open},   {"fchmod", Call::Fchmod}, {"write", Call::Write},
                 {"fsync", Call::Fsync}, {"close", Call::Close},   {"rename", Call::Rename}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise a "write error!" from the case before would pass for one from this case.
        logLines.clear();
        auto ops = std::make_unique<FailingOps>(c.call);
        // install takes ownership, so the count is reached through this pointer, which must not be
        // used once another layer is installed.
        FailingOps* failing = ops.get();
        RecordFileOps::install(std::move(ops));
        uiData::highScore = 222;
        // 25 bytes instead of 4 make a record of 1967 bytes, so a save overwritten in place would
        // differ in length as well as content.
        uiData::scoreDailyName[0] = "a longer name than before";
        uiRms::writeRMS();
        EXPECT_EQ(readSave(), old);
        EXPECT_TRUE(logged("write error!"));
        EXPECT_FALSE(tempFileLeft());
        EXPECT_EQ(failing->stillOpen(), 0u) << "descriptor leaked on the error path";
    }

    RecordFileOps::install(nullptr);
    uiRms::writeRMS();
    EXPECT_EQ(SaveRecord::fromBytes(readSave()).highScore, 222) << "the next good write lands";
}

TEST_F(SaveFile, ShortAndInterruptedTransfersStillMoveTheWholeRecord) {
    RecordFileOps::install(std::make_unique<DribblingOps>());
    uiData::getInstance();
    // 296 bytes more than "----" make a record of 2242 bytes, which takes at least 321 writes of 7
    // bytes and 449 reads of 5. The layer stays installed over the relaunch, so the load is
    // dribbled too.
    uiData::scoreDailyName[4] = std::string(300, 'q');
    const SaveRecord expected = uiData::record;
    uiRms::writeRMS();
    EXPECT_EQ(readSave(), expected.toBytes());
    relaunch();
    EXPECT_EQ(uiData::record, expected);
}

TEST_F(SaveFile, WriteThatMovesNothingFailsInsteadOfSpinning) {
    // Zero is neither an error nor progress, so a loop that only adds up the results would never
    // end.
    class StuckOps : public PosixRecordFileOps {
        ssize_t write(int, const void*, size_t) override { return 0; }
    };
    uiData::getInstance();
    uiRms::writeRMS();
    const std::string old = readSave();
    RecordFileOps::install(std::make_unique<StuckOps>());
    uiData::pokerMode = 1;
    uiRms::writeRMS();
    EXPECT_TRUE(logged("write error!"));
    EXPECT_EQ(readSave(), old);
}

TEST_F(SaveFile, UnsyncableDirectoryIsReportedButTheNewSaveStands) {
    // The rule matches only opens of a folder, so the temporary file is still created and written.
    // Failing to sync the folder must not count as a failed write.
    RecordFileOps::install(std::make_unique<OpenRefusingOps>(
        [](const std::string&, int flags) { return flags & O_DIRECTORY; }, EACCES));
    uiData::getInstance();
    uiData::pokerMode = 2;
    uiRms::writeRMS();
    EXPECT_EQ(SaveRecord::fromBytes(readSave()).pokerMode, 2);
    EXPECT_FALSE(logged("write error!"));
}

TEST_F(SaveFile, LeftoverTemporaryFileFromACrashIsIgnoredThenReplaced) {
    uiData::getInstance();
    uiData::pokerMode = 1;
    uiRms::writeRMS();
    // The unnamed stream closes at the end of the statement, so the text is in the file before the
    // relaunch.
    std::ofstream(savePath().string() + ".tmp", std::ios::binary) << "half a record";
    relaunch();
    EXPECT_EQ(uiData::pokerMode, 1);
    uiRms::writeRMS();
    EXPECT_FALSE(tempFileLeft());
    EXPECT_EQ(readSave().size(), 1946u);
}

TEST_F(SaveFile, PlayerHearsOncePerLaunchWhyProgressCannotBeSaved) {
    const struct {
        int error;
        const char* reason;
    } cases[] = {{EACCES, "the save folder cannot be written to"},
                 {EROFS, "the disk is read-only"},
                 {ENOSPC, "the disk is full"},
                 {EIO, "input/output error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        RecordFileOps::install(nullptr);
        // A new launch allows the player to be told again; without it the cases after the first
        // would stay silent.
        relaunch();
        uiRms::writeRMS();
        EXPECT_EQ(SaveProblem::take(), "") << "a save that works says nothing";
        // The temporary file cannot be made, as in a read-only folder or on a full disk.
        RecordFileOps::install(
            std::make_unique<OpenRefusingOps>(OpenRefusingOps::newFile, c.error));
        uiRms::writeRMS();
        EXPECT_EQ(SaveProblem::take(), c.reason);
        uiRms::writeRMS();
        EXPECT_EQ(SaveProblem::take(), "") << "told twice in one launch";
    }
    // A problem that went away before it was told is not told.
    relaunch();
    // The layer of the last case is still installed, so this write fails with EIO. Nothing calls
    // take before the next write succeeds, and that success must drop the untold reason.
    uiRms::writeRMS();
    RecordFileOps::install(nullptr);
    uiRms::writeRMS();
    EXPECT_EQ(SaveProblem::take(), "");
}
