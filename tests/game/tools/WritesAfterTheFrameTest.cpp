// The saves a window's frame asks for wait until its picture is out, and none is lost: each file
// is written once per frame with what is latest, read back before it is written, and written
// when the process ends; a winnable-deals file that would not change is not written again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../table/RandomPlay.h"
#include "FaultyFileOps.h"
#include "StoreFixture.h"
#include "engine/core/Director.h"
#include "tools/GameInProgressFile.h"
#include "tools/WinnableDeals.h"

namespace {

class WritesAfterTheFrame : public StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        GameInProgressFile::resetForTests();
        auto ops = std::make_unique<FaultyOps>();
        counted = ops.get();
        RecordFileOps::install(std::move(ops));
        director()->setHostRunsWorkAfterFrame(true);
    }
    void TearDown() override {
        director()->reset();
        GameInProgressFile::resetForTests();
        StoreFixture::TearDown();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    bool exists(const char* name) const { return std::filesystem::exists(dir / name); }

    FaultyOps* counted = nullptr;
};

GameInProgress keptGame(float seconds) {
    GameInProgress g;
    g.rules = rulestest::DRAW_ONE;
    g.table = rulestest::richPosition(g.rules);
    g.timeInGame = seconds;
    return g;
}

struct FileCase {
    const char* file;
    std::function<void()> askTwice;  // two writes in one frame, the second the latest
    std::function<bool(const std::string&)> holdsTheLatest;
};

TEST_F(WritesAfterTheFrame, EachFileWaitsForTheFrameAndIsWrittenOnceWithTheLatest) {
    const FileCase cases[] = {
        {"engine_poker_rms_db",
         [] {
             uiData::record.pokerMode = 1;
             uiRms::writeRMS();
             uiData::record.pokerMode = 2;
             uiRms::writeRMS();
         },
         [](const std::string& bytes) { return SaveRecord::fromBytes(bytes).pokerMode == 2; }},
        {GameInProgress::kFileName,
         [] {
             GameInProgressFile::save(keptGame(1));
             GameInProgressFile::save(keptGame(2));
         },
         [](const std::string& bytes) { return bytes == keptGame(2).toBytes(); }},
        {WinnableDeals::kFileName,
         [] {
             WinnableDeals::countDeal(false, true);
             WinnableDeals::countDeal(true, false);
         },
         [](const std::string& bytes) { return bytes.find("\"judged\":[2,1,1]") != bytes.npos; }},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.file);
        counted->renames = 0;
        c.askTwice();
        EXPECT_FALSE(exists(c.file)) << "written before the frame was shown";
        director()->runWorkAfterFrame();
        EXPECT_EQ(counted->renames, 1);
        EXPECT_TRUE(c.holdsTheLatest(contentOf(dir / c.file))) << contentOf(dir / c.file);
    }
}

TEST_F(WritesAfterTheFrame, AKeptGameStillWaitingIsWhatTheNextReadFinds) {
    GameInProgressFile::save(keptGame(7));
    const std::optional<GameInProgress> read = GameInProgressFile::load();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->timeInGame, 7);
    director()->runWorkAfterFrame();
    EXPECT_EQ(counted->renames, 1) << "written twice";
}

TEST_F(WritesAfterTheFrame, WhatWaitsIsWrittenWhenTheProcessEnds) {
    uiRms::writeRMS();
    GameInProgressFile::save(keptGame(3));
    director()->end();
    EXPECT_TRUE(exists("engine_poker_rms_db"));
    EXPECT_TRUE(exists(GameInProgress::kFileName));
    // Once the host stops drawing frames, a save is written at once.
    uiRms::writeRMS();
    EXPECT_EQ(counted->renames, 3);
}

TEST_F(WritesAfterTheFrame, WinnableDealsAreNotRewrittenWithWhatTheyHold) {
    WinnableDeals::setOnly(false);
    WinnableDeals::clearCounts();
    director()->runWorkAfterFrame();
    EXPECT_FALSE(exists(WinnableDeals::kFileName));
    WinnableDeals::setOnly(true);
    WinnableDeals::setOnly(true);
    director()->runWorkAfterFrame();
    EXPECT_EQ(counted->renames, 1);
    EXPECT_TRUE(WinnableDeals::get().only);
}

}  // namespace
