// The kept game's text and its file: what is written reads back equal in the next launch, and a
// cut, damaged, foreign or unreadable file is refused, set aside and never lost, while a failing
// write keeps the old file and says so once.
#include <gmock/gmock.h>

#include <cstring>

#include "../table/RandomPlay.h"
#include "FaultyFileOps.h"
#include "StoreFixture.h"
#include "tools/GameInProgress.h"
#include "tools/GameInProgressFile.h"
#include "tools/SaveProblem.h"

namespace {

using namespace rulestest;

// A draw-three daily game some way in, with draws, recycles and turned-up cards to undo.
GameInProgress gameUnderWay() {
    GameInProgress g;
    g.rules = DRAW_THREE_LIMITED;
    // The position is built under the same rules that are stored beside it. The reader refuses a
    // table played under other stock rules, so the two must be changed together.
    g.table = richPosition(g.rules);
    // 754.1 has no exact float value, so the round trip also checks that the text carries enough
    // digits to give the same float back.
    g.timeInGame = 754.1f;
    g.gameModeID = 2;
    g.daily = {2025, 12, 17, 1};
    return g;
}

// A draw-one game won and closed before its win was recorded.
GameInProgress wonBeforeItsWinWasRecorded() {
    GameInProgress g;
    g.rules = DRAW_ONE;
    // The deal record comes from a real position, while the piles below are filled by hand.
    g.table.dealRecord = richPosition(g.rules).dealRecord;
    for (int f = table::FOUNDATION_FIRST; f <= table::FOUNDATION_LAST; ++f) {
        // Each foundation gets ranks 1 to 13 face up, and f - 7 turns the pile number into a suit:
        // pile 7 holds suit 0, pile 8 suit 1.
        for (int rank = 1; rank <= 13; ++rank) g.table.piles[f].push_back({{rank, f - 7}, true});
    }
    g.table.isGameOver = true;
    g.table.score = 610;
    g.table.steps = 96;
    g.timeInGame = 312.5f;
    g.winToRecord = GameInProgress::WinToRecord{{2025, 12, 20, 23, 59}, 41};
    return g;
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Wraps the reader and checks its contract on each call: either a game comes back and the problem
// text is empty, or no game comes back and the text says why.
std::optional<GameInProgress> read(const std::string& bytes) {
    std::string problem;
    std::optional<GameInProgress> g = GameInProgress::fromBytes(bytes, problem);
    EXPECT_EQ(g.has_value(), problem.empty()) << problem;
    return g;
}

TEST(GameInProgressText, WhatIsWrittenReadsBackEqualAndStaysSmall) {
    const GameInProgress g = gameUnderWay();
    // Makes sure the position really has a history, since an almost empty one would make the size
    // limit below meaningless.
    ASSERT_GT(g.table.moveSteps.size(), 10u);
    const std::string bytes = g.toBytes();
    EXPECT_EQ(read(bytes), g);
    EXPECT_LT(bytes.size(), 4096u) << bytes;
    EXPECT_EQ(read(bytes)->toBytes(), bytes) << "a rewrite of what was read changes nothing";
}

// Older files have no "winToRecord"; a file with one keeps every other member as it was.
TEST(GameInProgressText, AWinToRecordReadsBackAndIsOnlyWrittenWhenThereIsOne) {
    const GameInProgress won = wonBeforeItsWinWasRecorded();
    EXPECT_EQ(read(won.toBytes()), won);
    GameInProgress recorded = won;
    recorded.winToRecord.reset();
    // The member is left out altogether when there is no win to record, not written as an empty
    // value.
    EXPECT_EQ(recorded.toBytes().find("winToRecord"), std::string::npos);
    EXPECT_EQ(read(recorded.toBytes()), recorded);
}

TEST(GameInProgressText, EveryCutAndEveryFlippedBitIsRefused) {
    const std::string bytes = gameUnderWay().toBytes();
    // The longest cut tried keeps size - 2 bytes; keeping size - 1 would drop just the newline.
    for (size_t n = 0; n + 1 < bytes.size(); ++n) {
        // Only the final newline may go: it is layout, not content.
        EXPECT_FALSE(read(bytes.substr(0, n))) << "cut after " << n << " bytes";
    }
    // The last byte is included: the final newline may be absent, but a different character in its
    // place is refused.
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
            EXPECT_FALSE(read(damaged)) << "bit " << bit << " of byte " << i << " flipped";
        }
    }
}

TEST(GameInProgressText, ForeignFilesAndOtherVersionsAreRefused) {
    const std::string good = gameUnderWay().toBytes();
    std::string otherVersion = good;
    // The searched text is 12 characters long and so is its replacement. If the writer's layout
    // changed and the text were not found, replace would throw, so this case cannot quietly test
    // an unchanged file.
    otherVersion.replace(otherVersion.find("\"version\": 1"), 12, "\"version\": 2");
    // The zero bytes need the explicit length 8, or the string would end at the first of them. The
    // nested case comes to about 60,000 * 6 + 60,000 = 420,000 bytes, well under a megabyte, so
    // its depth has to be what refuses it. The last case adds nothing but spaces, which JSON
    // allows after a value, so there the size alone decides.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"an empty object", "{}"},
        {"the save file", std::string("\0\0\0\0\0\0\0\0", 8) + "----"},
        {"another version", otherVersion},
        {"two games in one file", good + good},
        // Deeper than any stack walks: refused before anything is built.
        {"a member nested 60,000 deep", good.substr(0, good.rfind('}')) +
                                            ", \"x\": " + repeated("{\"a\": ", 60'000) + "1" +
                                            std::string(60'000, '}') + "}"},
        {"larger than a megabyte", good + std::string(1 << 20, ' ')},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        std::string problem;
        EXPECT_FALSE(GameInProgress::fromBytes(bytes, problem));
        EXPECT_NE(problem, "");
    }
}

// Values the writer never produces, written with a valid check: the reader's own ranges.
TEST(GameInProgressText, FieldsOutOfRangeAreRefusedDespiteAValidCheck) {
    // Each entry spoils one thing in a game that is otherwise accepted, so a refusal can be traced
    // to that thing. The change is made before toBytes, which computes its check over the spoiled
    // value; the check therefore matches and cannot be the cause.
    const std::pair<const char*, void (*)(GameInProgress&)> cases[] = {
        {"a fifth kind of deal", [](GameInProgress& g) { g.gameModeID = 4; }},
        {"a negative kind", [](GameInProgress& g) { g.gameModeID = -1; }},
        {"a third calendar row", [](GameInProgress& g) { g.daily.row = 2; }},
        {"day 32", [](GameInProgress& g) { g.daily.day = 32; }},
        {"month 13", [](GameInProgress& g) { g.daily.month = 13; }},
        {"negative time", [](GameInProgress& g) { g.timeInGame = -1; }},
        {"time without end", [](GameInProgress& g) { g.timeInGame = 1e30f; }},
        {"a table played under other stock rules", [](GameInProgress& g) { g.rules = DRAW_ONE; }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        GameInProgress g = gameUnderWay();
        damage(g);
        EXPECT_FALSE(read(g.toBytes()));
    }
}

TEST(GameInProgressText, AWinToRecordOutOfRangeOrBesideAGameNotWonIsRefused) {
    const std::pair<const char*, void (*)(GameInProgress&)> cases[] = {
        {"a game not won",
         [](GameInProgress& g) {
             // The game is replaced first and the win attached second; the other way round the
             // assignment would wipe the win out again.
             g = gameUnderWay(), g.winToRecord = GameInProgress::WinToRecord{};
         }},
        {"minute 60", [](GameInProgress& g) { g.winToRecord->wonAt.minute = 60; }},
        {"month 0", [](GameInProgress& g) { g.winToRecord->wonAt.month = 0; }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        // The won game is the starting point because it has a winToRecord, which the date cases
        // change through the optional without testing it.
        GameInProgress g = wonBeforeItsWinWasRecorded();
        damage(g);
        EXPECT_FALSE(read(g.toBytes()));
    }
}

// GameInProgressFile remembers between calls what it last read or wrote, so it is reset on both
// sides of each test; a leftover memory could make a save be skipped as already done.
class GameInProgressOnDisk : public StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        GameInProgressFile::resetForTests();
    }
    void TearDown() override {
        GameInProgressFile::resetForTests();
        StoreFixture::TearDown();
    }

    std::filesystem::path kept() const { return dir / GameInProgress::kFileName; }
    // A file that is missing reads as an empty string, so comparing with expected text also proves
    // that the file exists.
    std::string readKept(const std::string& suffix = "") const {
        std::ifstream in(kept().string() + suffix, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Counts every entry in the test's directory, whatever its name, so a temporary file that a
    // save leaves behind is noticed.
    int filesLeft() const {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir), {}));
    }
    FaultyOps& install(FaultyOps::Call failing = FaultyOps::None) {
        auto ops = std::make_unique<FaultyOps>(failing);
        // The reference is taken before ownership moves to RecordFileOps. It is for use while
        // these operations stay installed, for example to read the rename count.
        FaultyOps& raw = *ops;
        RecordFileOps::install(std::move(ops));
        return raw;
    }
    // A new process: nothing remembered of what was read or written.
    std::optional<GameInProgress> loadInNewLaunch() {
        GameInProgressFile::resetForTests();
        return GameInProgressFile::load();
    }
};

TEST_F(GameInProgressOnDisk, NoFileIsNoGameAndNoComplaint) {
    EXPECT_FALSE(GameInProgressFile::load());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(GameInProgressOnDisk, TheNextLaunchReadsWhatWasKept) {
    const GameInProgress g = gameUnderWay();
    GameInProgressFile::save(g);
    EXPECT_EQ(readKept(), g.toBytes());
    EXPECT_EQ(loadInNewLaunch(), g);
    // One file means that neither a temporary file nor a set-aside copy is left beside the kept
    // game.
    EXPECT_EQ(filesLeft(), 1);
}

TEST_F(GameInProgressOnDisk, TheSameGameIsNotWrittenTwice) {
    const GameInProgress g = gameUnderWay();
    FaultyOps& ops = install();
    GameInProgressFile::save(g);
    GameInProgressFile::save(g);
    // A completed write ends in one rename, which makes the rename count a count of writes. The
    // second save of an equal game must not add to it.
    EXPECT_EQ(ops.renames, 1);
    // What a launch read is what the file holds: resuming writes nothing until play moves on.
    ASSERT_TRUE(loadInNewLaunch());
    GameInProgressFile::save(g);
    EXPECT_EQ(ops.renames, 1);
    GameInProgress later = g;
    // One second more of play is enough to make the game differ, so the next save writes again.
    later.timeInGame += 1;
    GameInProgressFile::save(later);
    EXPECT_EQ(ops.renames, 2);
}

TEST_F(GameInProgressOnDisk, DamagedFilesAreSetAsideOneByOneAndNeverLost) {
    const std::string first = gameUnderWay().toBytes().substr(0, 700);
    const std::string second = "not a game";
    // The stream is a temporary that closes at the end of the statement, so the bytes are on file
    // before the load that follows.
    std::ofstream(kept(), std::ios::binary) << first;
    EXPECT_FALSE(GameInProgressFile::load());
    std::ofstream(kept(), std::ios::binary) << second;
    // The first damaged file already holds the .bad name, so this one moves on to .bad.2 and both
    // survive with their own contents.
    EXPECT_FALSE(loadInNewLaunch());
    EXPECT_FALSE(std::filesystem::exists(kept()));
    EXPECT_EQ(readKept(".bad"), first);
    EXPECT_EQ(readKept(".bad.2"), second);
    ASSERT_EQ(logLines.size(), 2u) << "one line per file set aside";
    EXPECT_THAT(logLines[0], ::testing::HasSubstr("set aside as " + kept().string() + ".bad"));
}

// The next deal's write used to replace a damaged file that found no free name: it was lost.
TEST_F(GameInProgressOnDisk, ADamagedFileWithEveryNameTakenStaysAndNoGameIsKeptOverIt) {
    // Takes all the names there are: .bad for the first, then .bad.2 up to .bad.100.
    for (int n = 1; n <= 100; ++n) {
        std::ofstream(kept().string() + ".bad" + (n == 1 ? "" : "." + std::to_string(n)))
            << "an earlier one";
    }
    const std::string damaged = "not a game";
    std::ofstream(kept(), std::ios::binary) << damaged;
    EXPECT_FALSE(GameInProgressFile::load());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_THAT(logLines[0], ::testing::HasSubstr("every .bad name is taken"));
    EXPECT_EQ(SaveProblem::take(), "the damaged game in progress could not be set aside");

    // With the damaged file still under the game's own name, this save has to hold back; writing
    // would replace the only copy of those bytes.
    GameInProgressFile::save(gameUnderWay());
    EXPECT_EQ(readKept(), damaged);
    EXPECT_EQ(readKept(".bad.100"), "an earlier one");
}

// It passed for no file: no word, and every later write failed on it.
TEST_F(GameInProgressOnDisk, ALinkToNothingIsSetAsideInOneLineAndTheNextGameIsKept) {
    // The link's target does not exist, and a check that follows links would report no file at all
    // although the name is taken.
    std::filesystem::create_symlink(dir / "elsewhere" / "game.json", kept());
    EXPECT_FALSE(GameInProgressFile::load());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_THAT(logLines[0], ::testing::HasSubstr("set aside as " + kept().string() + ".bad"));
    // is_symlink looks at the link itself, so this shows that the link was moved and not followed.
    EXPECT_TRUE(std::filesystem::is_symlink(kept().string() + ".bad"));
    GameInProgressFile::save(gameUnderWay());
    EXPECT_EQ(readKept(), gameUnderWay().toBytes());
}

TEST_F(GameInProgressOnDisk, AFileThatCannotBeReadIsSetAside) {
    GameInProgressFile::save(gameUnderWay());
    const std::string bytes = readKept();
    // Installed after the save and the comparison read, so both work normally. Reading alone fails
    // from here on; the rename that sets the file aside still succeeds, and the bytes arrive whole
    // under .bad.
    install(FaultyOps::Read);
    EXPECT_FALSE(loadInNewLaunch());
    EXPECT_EQ(readKept(".bad"), bytes);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_THAT(logLines[0], ::testing::HasSubstr(std::strerror(EIO)));
}

TEST_F(GameInProgressOnDisk, AFailingWriteKeepsTheOldFileAndSaysSoOnce) {
    // These are the calls a save goes through, and each is made to fail in turn. The write case
    // leaves half of the data in the temporary file, so the clean-up is tested with something
    // really on disk.
    for (const FaultyOps::Call call : {FaultyOps::Open, FaultyOps::Write, FaultyOps::Fsync,
                                       FaultyOps::Close, FaultyOps::Rename}) {
        SCOPED_TRACE(call);
        // Working operations and a cleared memory let the first save land, which gives the old
        // file that the failures must not touch.
        install();
        GameInProgressFile::resetForTests();
        GameInProgress g = gameUnderWay();
        GameInProgressFile::save(g);
        const std::string old = readKept();
        logLines.clear();
        install(call);
        for (int step = 0; step < 3; ++step) {
            // The step count changes each time, because an unchanged game would be skipped and the
            // failing call never reached.
            g.table.steps += 1;
            GameInProgressFile::save(g);
        }
        EXPECT_EQ(readKept(), old);
        EXPECT_EQ(filesLeft(), 1) << "a temporary file stays behind";
        EXPECT_EQ(logLines.size(), 1u) << "one line, not one per step";
        // The message for the player is cleared and must come back with the next failure, even
        // though the log stays silent about it.
        SaveProblem::resetForTests();
        g.table.steps += 1;
        GameInProgressFile::save(g);
        EXPECT_NE(SaveProblem::take(), "") << "the player is not told";
        // Room again: the next step lands, and a later failure is reported afresh.
        install();
        g.table.steps += 1;
        GameInProgressFile::save(g);
        EXPECT_EQ(readKept(), g.toBytes());
        install(call);
        g.table.steps += 1;
        GameInProgressFile::save(g);
        // The successful save ended the run of failures without logging anything, so the new
        // failure adds the second line: 1 + 1 = 2.
        EXPECT_EQ(logLines.size(), 2u);
    }
}

}  // namespace
