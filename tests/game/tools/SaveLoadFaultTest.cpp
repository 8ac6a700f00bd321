// A save that is there but cannot be read: the game goes on with the defaults, and no later
// write in that launch may replace the player's records with them.
#include <fcntl.h>
#include <cerrno>

#include "StoreFixture.h"

namespace {

enum class Fault { OpenDenied, OpenIoError, ReadIoError };

// POSIX underneath; the save (never its temporary file) fails to open, or its read fails
// after the first few bytes, as on a failing disk.
class UnreadableSaveOps : public PosixRecordFileOps {
  public:
    explicit UnreadableSaveOps(Fault fault) : fault_(fault) {}

    int open(const char* path, int flags, mode_t mode) override {
        const bool readingSave = (flags & O_ACCMODE) == O_RDONLY && !(flags & O_DIRECTORY);
        if (readingSave && fault_ != Fault::ReadIoError) {
            errno = fault_ == Fault::OpenDenied ? EACCES : EIO;
            return -1;
        }
        return PosixRecordFileOps::open(path, flags, mode);
    }
    ssize_t read(int fd, void* buffer, size_t size) override {
        if (readSome_) {
            errno = EIO;
            return -1;
        }
        readSome_ = true;
        return PosixRecordFileOps::read(fd, buffer, std::min<size_t>(size, 100));
    }

  private:
    Fault fault_;
    bool readSome_ = false;
};

}  // namespace

TEST_F(StoreFixture, UnreadableSaveIsNeverOverwrittenWithDefaults) {
    const struct {
        const char* name;
        Fault fault;
    } cases[] = {{"open denied", Fault::OpenDenied},
                 {"open i/o error", Fault::OpenIoError},
                 {"read i/o error", Fault::ReadIoError}};
    uiData::getInstance();
    uiData::highScore = 4321;
    uiData::scoreDailyName[0] = "keep me";
    uiRms::writeRMS();
    const std::string old = readSave();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordFileOps::install(std::make_unique<UnreadableSaveOps>(c.fault));
        logLines.clear();
        relaunch();
        EXPECT_EQ(uiData::highScore, 0) << "a half-read save must not show through";
        EXPECT_EQ(uiData::scoreDailyName[0], "----");
        uiData::pokerMode = 3;  // the game goes on, and asks to save
        uiRms::writeRMS();
        EXPECT_TRUE(logged("write error!"));
        EXPECT_TRUE(readSave() == old) << "the records were replaced by the defaults";

        // Once the save reads again, it loads and saving works as before.
        RecordFileOps::install(nullptr);
        relaunch();
        EXPECT_EQ(uiData::highScore, 4321);
        logLines.clear();
        uiRms::writeRMS();
        EXPECT_FALSE(logged("write error!"));
        EXPECT_TRUE(readSave() == old);
    }
}

TEST_F(StoreFixture, MissingSaveIsAFreshInstallThatSaves) {
    uiData::getInstance();
    uiRms::writeRMS();
    EXPECT_FALSE(logged("write error!"));
    EXPECT_EQ(readSave().size(), 1946u);
}
