// The player's pick of language beside the save: kept across launches, a foreign file ignored,
// no pick following the device, and a write that fails leaving play in the picked language.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "../tools/FaultyFileOps.h"
#include "../tools/StoreFixture.h"
#include "engine/i18n/Translate.h"
#include "shell/LanguageChoice.h"

namespace {

// A folder that takes no new file, whoever runs the test.
class ReadOnlyFolderOps : public PosixRecordFileOps {
    // Only opens that may create a file fail, with errno set as the system call would set it.
    // Reading an existing file still works.
    int open(const char* path, int flags, mode_t mode) override {
        if (flags & O_CREAT) {
            errno = EACCES;
            return -1;
        }
        return PosixRecordFileOps::open(path, flags, mode);
    }
};

// Runs each test with the built catalogs and a French device. None of the tests picks French, so
// "fr" in use means that the device was followed.
class LanguageChoiceTest : public StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::i18n::setCatalogFolders({std::string(KLONDIKE_BUILD_DIR) + "/res/locale"},
                                        KLONDIKE_TEXT_DOMAIN);
        engine::i18n::setHostLanguages({"fr_FR.UTF-8"});
    }
    void TearDown() override {
        // The host languages and the language in use outlive a test, so both are emptied for the
        // next one.
        engine::i18n::setHostLanguages({});
        engine::i18n::useLanguage({});
        StoreFixture::TearDown();
    }
    std::filesystem::path file() const { return dir / LanguageChoice::kFileName; }
};

TEST_F(LanguageChoiceTest, PickIsKeptBesideTheSaveAndUsedAtTheNextLaunch) {
    LanguageChoice::apply();
    EXPECT_EQ(engine::i18n::languageInUse(), "fr") << "no pick follows the device";
    // Index 0 is the entry for no pick.
    EXPECT_EQ(LanguageChoice::current(), 0u);

    LanguageChoice::choose("ru");
    EXPECT_EQ(engine::i18n::languageInUse(), "ru");
    EXPECT_EQ(LanguageChoice::options()[LanguageChoice::current()].code, std::string("ru"));
    EXPECT_FALSE(std::filesystem::exists(savePath())) << "the save is not touched";

    // Stands in for a new launch by dropping the language held in memory. The device would give
    // "fr", so the "ru" that follows can only come from the file.
    engine::i18n::useLanguage({});
    LanguageChoice::apply();
    EXPECT_EQ(engine::i18n::languageInUse(), "ru");

    LanguageChoice::choose("en");
    EXPECT_EQ(engine::i18n::languageInUse(), "") << "English is the game's own words";
    EXPECT_EQ(engine::tr("Settings"), "Settings");
}

TEST_F(LanguageChoiceTest, FileNamingNoLanguageOfTheGameFollowsTheDevice) {
    // An unknown name, a path, an empty file and bytes that are not valid UTF-8 all have to read
    // as no pick. Opening the stream truncates the file, so nothing stays from the case before.
    for (const char* bytes : {"klingon\n", "../../etc/passwd", "", "\xff\xfe"}) {
        SCOPED_TRACE(bytes);
        std::ofstream(file(), std::ios::binary) << bytes;
        EXPECT_EQ(LanguageChoice::saved(), "");
        LanguageChoice::apply();
        EXPECT_EQ(engine::i18n::languageInUse(), "fr");
    }
}

// A language file that is no file: the game fell back to the device without a word.
TEST_F(LanguageChoiceTest, SomethingThatIsNoFileIsToldInOneLineAndNeverWaitedOn) {
    // An ordinary open of a pipe for reading blocks until a writer comes, and /dev/zero never
    // reaches an end, so a careless read would hang the launch on either.
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
        {"a pipe with no writer", [](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a folder", [](const auto& at) { std::filesystem::create_directory(at); }},
        {"a link to a device",
         [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"a link to nothing", [](const auto& at) { std::filesystem::create_symlink("gone", at); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Each maker needs the name to be free. For a link, remove_all() takes away the link
        // itself and not what it points to.
        std::filesystem::remove_all(file());
        make(file());
        logLines.clear();
        LanguageChoice::apply();
        EXPECT_EQ(engine::i18n::languageInUse(), "fr");
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_THAT(logLines[0], ::testing::HasSubstr(file().string()));
    }
    std::filesystem::remove_all(file());
    std::ofstream(file()) << "de\n";
    // The file holds a valid "de", so falling back to "fr" shows that the failed read was noticed.
    RecordFileOps::install(std::make_unique<FaultyOps>(FaultyOps::Read));  // unreadable
    logLines.clear();
    LanguageChoice::apply();
    EXPECT_EQ(engine::i18n::languageInUse(), "fr");
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(LanguageChoiceTest, UnwritableFolderKeepsThePickForThisLaunch) {
    RecordFileOps::install(std::make_unique<ReadOnlyFolderOps>());
    // The write fails, but the pick is still put in use: "de" holds although no file exists to
    // bring it back at the next launch.
    LanguageChoice::choose("de");
    RecordFileOps::install(nullptr);
    EXPECT_EQ(engine::i18n::languageInUse(), "de");
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_FALSE(logLines.empty()) << "the failed write is logged";
}

}  // namespace
