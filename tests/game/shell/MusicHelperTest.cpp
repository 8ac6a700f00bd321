// Sound requests as the audio backend receives them, and the two sound switches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../tools/StoreFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/headless/NullAudio.h"
#include "shell/MusicHelper.h"

namespace {

// Gives each test a resource folder with just two real sounds, click.mp3 and bgm.ogg, a NullAudio
// that records what it is asked to do, and a new MusicHelper. Any other sound name is therefore a
// missing file.
class MusicHelperTest : public StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        std::filesystem::create_directories(dir / "res" / "sound");
        std::filesystem::create_directories(dir / "res" / "music");
        std::ofstream(dir / "res" / "sound" / "click.mp3") << "x";
        std::ofstream(dir / "res" / "music" / "bgm.ogg") << "x";
        engine::FileUtils::getInstance().setResourceRoot((dir / "res").string());
        auto backend = std::make_unique<engine::NullAudio>();
        // The engine takes ownership in install(), so a plain pointer is kept for reading the
        // records. It must not be used once another backend is installed.
        audio = backend.get();
        engine::AudioEngine::install(std::move(backend));
        // The helper is shared by the whole process; without this it would bring the switches of
        // an earlier test along.
        MusicHelper::purgeShared();
    }
    void TearDown() override {
        // Purging ends the audio engine, so it comes while the backend is still installed.
        MusicHelper::purgeShared();
        engine::AudioEngine::install(nullptr);
        engine::FileUtils::getInstance().setResourceRoot(".");
        StoreFixture::TearDown();
    }

    // The full path that a name under the resource root is expected to resolve to.
    std::string resource(const char* name) const { return (dir / "res" / name).string(); }

    engine::NullAudio* audio = nullptr;
};

// Used where a call must not happen at all, which the records of NullAudio could not show as
// directly.
class MockAudio : public engine::AudioEngine {
  public:
    MOCK_METHOD(void, preloadEffect, (const std::string&), (override));
    MOCK_METHOD(unsigned, playEffect, (const std::string&, bool, float, float, float), (override));
    MOCK_METHOD(void, stopEffect, (unsigned), (override));
    MOCK_METHOD(void, preloadBackgroundMusic, (const std::string&), (override));
    MOCK_METHOD(void, playBackgroundMusic, (const std::string&, bool), (override));
    MOCK_METHOD(void, stopBackgroundMusic, (bool), (override));
    MOCK_METHOD(void, pauseBackgroundMusic, (), (override));
    MOCK_METHOD(void, resumeBackgroundMusic, (), (override));
    MOCK_METHOD(void, setBackgroundMusicVolume, (float), (override));
    MOCK_METHOD(void, end, (), (override));
};

}  // namespace

// The missing name still reaches the backend on both plays, while the log line appears once.
TEST_F(MusicHelperTest, NamesReachTheBackendAsFullPathsOrUnchangedWhenMissing) {
    MusicHelper* music = MusicHelper::shared();
    music->playEffect("sound/click.mp3");
    music->playEffect("sound/not_there.ogg");
    music->playEffect("sound/not_there.ogg");
    EXPECT_EQ(audio->effectsPlayed,
              (std::vector<std::string>{resource("sound/click.mp3"), "sound/not_there.ogg",
                                        "sound/not_there.ogg"}));
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "sound sound/not_there.ogg not found"),
              1)
        << "a missing sound is reported once, not on every click";
}

TEST_F(MusicHelperTest, EffectsOffAnswersAllBitsAndPlaysNothing) {
    MusicHelper* music = MusicHelper::shared();
    music->setm_bPlayEffect(false);
    // The id with all bits set stands for no effect, so a caller can store it like a real one.
    EXPECT_EQ(music->playEffect("sound/click.mp3", true), ~0u);
    EXPECT_TRUE(audio->effectsPlayed.empty());
    EXPECT_TRUE(audio->loopingEffects.empty());
}

TEST_F(MusicHelperTest, StoppingTheNoEffectIdReachesNoBackend) {
    // NiceMock keeps quiet about calls without an expectation, leaving stopEffect() as the only
    // one that can fail the test. The expectation is set before the move, as the engine owns the
    // mock afterwards, and it is verified when the mock is destroyed.
    auto mock = std::make_unique<testing::NiceMock<MockAudio>>();
    EXPECT_CALL(*mock, stopEffect(testing::_)).Times(0);
    engine::AudioEngine::install(std::move(mock));
    MusicHelper* music = MusicHelper::shared();
    music->setm_bPlayEffect(false);
    // Passes the no-effect id straight on, as a caller would that never checks whether its effect
    // started.
    music->stopEffect(music->playEffect("music/shake.ogg", true));
    MusicHelper::purgeShared();
}

TEST_F(MusicHelperTest, LoopingEffectStopsByItsId) {
    MusicHelper* music = MusicHelper::shared();
    const unsigned id = music->playEffect("sound/click.mp3", true);
    ASSERT_EQ(audio->loopingEffects.count(id), 1u);
    music->stopEffect(id);
    EXPECT_TRUE(audio->loopingEffects.empty());
}

// Asking for the track that is already playing is not ignored: two requests make two starts.
TEST_F(MusicHelperTest, PlayMusicAgainRestartsTheTrack) {
    MusicHelper* music = MusicHelper::shared();
    music->playMusic("music/bgm.ogg", true);
    music->playMusic("music/bgm.ogg", true);
    EXPECT_EQ(audio->musicStarts, 2);
    EXPECT_EQ(audio->music, resource("music/bgm.ogg"));
    EXPECT_TRUE(audio->musicLooping);
    EXPECT_EQ(audio->musicVolume, 1.0f);
}

// The three names checked cover both ways of resolving: click.mp3 exists and arrives as a full
// path, the other two are missing here and arrive unchanged.
TEST_F(MusicHelperTest, CommonEffectsAreAllPreloaded) {
    MusicHelper::shared()->loadCOMMONEffect();
    EXPECT_EQ(audio->preloadedEffects.size(), 15u);
    EXPECT_EQ(audio->preloadedEffects.count(resource("sound/click.mp3")), 1u);
    EXPECT_EQ(audio->preloadedEffects.count("sound/achieveOneAch.mp3"), 1u);
    EXPECT_EQ(audio->preloadedEffects.count("music/fapai.ogg"), 1u);
}

// Music is silenced by its volume and not stopped, so the second row expects volume 0 with the
// click still heard. Effects are dropped before they reach the backend, so the third row expects
// none.
TEST_F(MusicHelperTest, SoundSwitchesDriveMusicVolumeAndEffects) {
    const struct {
        const char* name;
        bool music, effects;
        float volume;
        size_t effectsHeard;
    } cases[] = {
        {"both on", true, true, 1.0f, 1},
        {"music off", false, true, 0.0f, 1},
        {"effects off", true, false, 1.0f, 0},
        {"both off", false, false, 0.0f, 0},
    };
    MusicHelper* music = MusicHelper::shared();
    // Started before the loop, so that applySettings() has a running track to act on.
    music->playMusic("music/bgm.ogg", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, or the clicks of earlier rows would be counted again.
        audio->effectsPlayed.clear();
        uiData::C_OnOff[uiData::MUSIC] = c.music;
        uiData::C_OnOff[uiData::SOUND] = c.effects;
        music->applySettings();
        EXPECT_EQ(music->getm_bPlayMusic(), c.music);
        EXPECT_EQ(music->getm_bPlayEffect(), c.effects);
        EXPECT_EQ(audio->musicVolume, c.volume) << "takes effect at once, not at the next track";
        music->playEffect("sound/click.mp3");
        EXPECT_EQ(audio->effectsPlayed.size(), c.effectsHeard);
        // Starting a track must not put the volume back to full when music is switched off.
        music->playMusic("music/bgm.ogg", true);
        EXPECT_EQ(audio->musicVolume, c.volume) << "a new track keeps the switch";
    }
}

TEST_F(MusicHelperTest, PurgeShutsTheAudioEngineDown) {
    // Creates the helper first, so that there is one to purge. The backend stays installed after
    // the purge, which is why its record can still be read.
    MusicHelper::shared();
    MusicHelper::purgeShared();
    EXPECT_TRUE(audio->ended);
}
