// The audio backend under SDL's dummy driver: both formats, ids, the music's state and place in
// time, one device at a time, and running silent without a driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SoundDecoder.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioEngine;
using engine::sdl::SdlAudio;

// Short tones written by sox into a resource root of their own, once for the suite.
class SdlAudioTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root() = fs::temp_directory_path() / ("sdl_audio_test_" + std::to_string(::getpid()));
        fs::create_directories(root() / "sound");
        struct File {
            const char* name;
            const char* format;  // sox's options for the output
            const char* seconds;
        } files[] = {
            {"sound/tone.ogg", "", "0.3"},
            {"sound/tone.mp3", "", "0.3"},
            // Two seconds of tune, for music that loops.
            {"sound/tune.ogg", "", "2"},
            // Not the devices' format: converted as it is read.
            {"sound/stereo48k.ogg", "-r 48000 -c 2", "0.5"},
            {"sound/stereo22k.mp3", "-r 22050 -c 2", "0.5"},
        };
        for (const File& f : files) {
            const std::string command = std::string("sox -n -R ") + f.format + " '" +
                                        (root() / f.name).string() + "' synth " + f.seconds +
                                        " sine 440 vol 0.5 2>/dev/null";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
        std::ofstream(root() / "sound/noise.ogg") << "OggS but nothing a decoder can read";
    }
    static void TearDownTestSuite() { fs::remove_all(root()); }
    static fs::path& root() {
        static fs::path path;
        return path;
    }

    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Clock::start(engine::Clock::Mode::Virtual, 1'700'000'000);
        engine::FileUtils::getInstance().setResourceRoot(root().string());
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    // The audio thread ends before the log sink goes: it may log until then.
    void TearDown() override {
        if (audio) audio->end();
        engine::setLogSink(nullptr);
    }

    // The backend on the dummy driver; the test fails when its device does not open.
    SdlAudio& open(double effectsLinger = SdlAudio::kEffectsLinger) {
        audio = SdlAudio::open(nullptr, effectsLinger);
        EXPECT_FALSE(audio->isSilent());
        return *audio;
    }
    // Until the effects' device has closed; false when it stays open for half a minute. Each
    // look is a request, so the looks leave the thread idle for longer than the linger.
    bool effectsDeviceCloses() {
        for (int i = 0; i < 150 && audio->isEffectsDeviceOpen(); ++i) SDL_Delay(200);
        return !audio->isEffectsDeviceOpen();
    }

    // What went wrong, without the traces of what was chosen.
    std::vector<std::string> faults() const {
        std::vector<std::string> lines;
        for (const std::string& line : logged) {
            if (line.find("the music plays on") == std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    std::unique_ptr<SdlAudio> audio;
    std::vector<std::string> logged;
};

TEST_F(SdlAudioTest, EffectsAndMusicOfBothFormatsLoadAndPlay) {
    SdlAudio& a = open();
    for (const char* name : {"sound/tone.ogg", "sound/tone.mp3"}) {
        SCOPED_TRACE(name);
        a.preloadEffect(name);
        EXPECT_TRUE(a.isEffectLoaded(name));
        const unsigned id = a.playEffect(name, true, 1.0f, 0.0f, 1.0f);
        ASSERT_NE(id, AudioEngine::kNoEffect);
        EXPECT_TRUE(a.isEffectPlaying(id));

        a.playBackgroundMusic(name, true);
        EXPECT_TRUE(a.isMusicLoaded(name));
        EXPECT_TRUE(a.isMusicPlaying());
    }
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

// Half a second of sound is about 22,050 samples at the devices' rate, whatever the file's: up
// to a fortieth of a second short (the resampler's last few) or a tenth longer (an .mp3 pads
// its last frame).
TEST_F(SdlAudioTest, OtherRatesAndChannelCountsAreConvertedToTheDevicesFormat) {
    for (const char* name : {"sound/stereo48k.ogg", "sound/stereo22k.mp3"}) {
        SCOPED_TRACE(name);
        const auto sound = engine::sdl::decodeSound((root() / name).string());
        ASSERT_TRUE(sound);
        EXPECT_GE(sound->samples.size(), 22050u - 1100);
        EXPECT_LE(sound->samples.size(), 22050u + 4410);
    }
    EXPECT_FALSE(engine::sdl::decodeSound((root() / "sound/noise.ogg").string()));
    EXPECT_FALSE(engine::sdl::decodeSound((root() / "sound/none.mp3").string()));
}

TEST_F(SdlAudioTest, AlreadyResolvedPathLoadsLikeItsName) {
    SdlAudio& a = open();
    const std::string full = engine::FileUtils::getInstance().fullPathForFilename("sound/tone.ogg");
    ASSERT_FALSE(full.empty());
    EXPECT_TRUE(a.isEffectPlaying(a.playEffect(full, true, 1.0f, 0.0f, 1.0f)));
}

TEST_F(SdlAudioTest, MissingEffectPlaysNothingAndIsLoggedOnce) {
    SdlAudio& a = open();
    const unsigned first = a.playEffect("sound/none.ogg", false, 1.0f, 0.0f, 1.0f);
    a.playEffect("sound/none.ogg", false, 1.0f, 0.0f, 1.0f);
    a.preloadEffect("sound/none.ogg");
    EXPECT_FALSE(a.isEffectPlaying(first));
    EXPECT_FALSE(a.isEffectLoaded("sound/none.ogg"));
    EXPECT_EQ(faults(), std::vector<std::string>{"audio: cannot load effect sound/none.ogg"});
}

TEST_F(SdlAudioTest, StoppingLoopingEffectByIdEndsOnlyThatEffect) {
    SdlAudio& a = open();
    const unsigned first = a.playEffect("sound/tone.ogg", true, 1.0f, 0.0f, 1.0f);
    const unsigned second = a.playEffect("sound/tone.ogg", true, 1.0f, -1.0f, 0.5f);
    a.stopEffect(first);
    a.stopEffect(AudioEngine::kNoEffect);
    EXPECT_FALSE(a.isEffectPlaying(first));
    EXPECT_TRUE(a.isEffectPlaying(second));
}

TEST_F(SdlAudioTest, MusicPausesResumesAndIsReleasedOnStop) {
    SdlAudio& a = open();
    a.playBackgroundMusic("sound/tone.ogg", true);
    a.setBackgroundMusicVolume(0.0f);
    a.pauseBackgroundMusic();
    EXPECT_TRUE(a.isMusicPaused());
    a.resumeBackgroundMusic();
    EXPECT_FALSE(a.isMusicPaused());
    EXPECT_TRUE(a.isMusicPlaying());

    a.stopBackgroundMusic(false);
    EXPECT_FALSE(a.isMusicPlaying());
    EXPECT_TRUE(a.isMusicLoaded("sound/tone.ogg"));
    a.stopBackgroundMusic(true);
    EXPECT_FALSE(a.isMusicLoaded("sound/tone.ogg"));
}

TEST_F(SdlAudioTest, EndedBackendStaysCallableAndSilent) {
    SdlAudio& a = open();
    a.playBackgroundMusic("sound/tone.ogg", true);
    a.end();
    EXPECT_EQ(a.playEffect("sound/tone.ogg", false, 1.0f, 0.0f, 1.0f), AudioEngine::kNoEffect);
    a.playBackgroundMusic("sound/tone.ogg", true);
    a.pauseBackgroundMusic();
    EXPECT_FALSE(a.isMusicPlaying());
    EXPECT_TRUE(a.isSilent());
    a.end();
    // Its device is free again for the next backend.
    open();
}

// Switched off, the music plays on unheard: switched on again, it is where it would have been.
TEST_F(SdlAudioTest, SilencedMusicComesBackWhereItWouldHaveBeen) {
    SdlAudio& a = open();
    a.playBackgroundMusic("sound/tune.ogg", true);
    a.setBackgroundMusicVolume(0.0f);
    const std::size_t before = a.musicPosition();
    const std::size_t length = a.musicLength();
    ASSERT_GT(length, 44100u);
    engine::Clock::advance(0.5);
    a.pauseBackgroundMusic();
    EXPECT_EQ(a.musicPosition(), (before + 22050) % length);
    engine::Clock::advance(30);  // paused: no time passes for the music
    a.resumeBackgroundMusic();
    engine::Clock::advance(2.0);  // past the end of the tune: round again
    a.pauseBackgroundMusic();
    EXPECT_EQ(a.musicPosition(), (before + 22050 + 88200) % length);
    a.setBackgroundMusicVolume(1.0f);
    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isMusicPlaying());
}

// A track played once that ends while switched off has ended when it is switched on again.
TEST_F(SdlAudioTest, MusicPlayedOnceEndsUnheard) {
    SdlAudio& a = open();
    a.playBackgroundMusic("sound/tone.ogg", false);
    a.setBackgroundMusicVolume(0.0f);
    engine::Clock::advance(1.0);
    a.setBackgroundMusicVolume(1.0f);
    EXPECT_FALSE(a.isMusicPlaying());
    EXPECT_EQ(a.musicPosition(), a.musicLength());
}

// SDL's dummy driver opens one device at a time: the music goes on the effects' device.
TEST_F(SdlAudioTest, OneDeviceAtATimeCarriesTheMusicWithTheEffects) {
    SdlAudio& a = open();
    a.playBackgroundMusic("sound/tune.ogg", true);
    const unsigned id = a.playEffect("sound/tone.ogg", true, 1.0f, 0.0f, 1.0f);
    EXPECT_FALSE(a.isMusicDeviceOpen());
    EXPECT_TRUE(a.isMusicPlaying());
    EXPECT_TRUE(a.isEffectPlaying(id));
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

// A quiet spell closes the effects' device (it would keep a sound server's latency short for
// the music's device too); the next effect opens it again, and so does music that has to play
// on it, which keeps it open.
TEST_F(SdlAudioTest, QuietEffectsDeviceClosesAndOpensForTheNextSound) {
    SdlAudio& a = open(0.02);
    a.playEffect("sound/tone.ogg", false, 1, 0, 1);
    ASSERT_TRUE(effectsDeviceCloses());
    EXPECT_TRUE(a.isEffectPlaying(a.playEffect("sound/tone.ogg", false, 1, 0, 1)));
    EXPECT_TRUE(a.isEffectsDeviceOpen());
    ASSERT_TRUE(effectsDeviceCloses());

    a.playBackgroundMusic("sound/tune.ogg", true);
    EXPECT_TRUE(a.isEffectsDeviceOpen());
    a.setBackgroundMusicVolume(0.0f);
    ASSERT_TRUE(effectsDeviceCloses());
    a.setBackgroundMusicVolume(1.0f);
    EXPECT_TRUE(a.isEffectsDeviceOpen());
    EXPECT_TRUE(a.isMusicPlaying());
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

TEST_F(SdlAudioTest, NoAudioDriverRunsSilentAfterOneLogLine) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    audio = SdlAudio::open();
    audio->playBackgroundMusic("sound/tone.ogg", true);
    EXPECT_FALSE(audio->isEffectPlaying(audio->playEffect("sound/tone.ogg", false, 1, 0, 1)));
    EXPECT_TRUE(audio->isSilent());
    EXPECT_FALSE(audio->isMusicPlaying());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("running silent"), std::string::npos) << logged[0];
}

}  // namespace

// Every sound the build generates (the art test checks that each name the game plays is
// among them) decodes: a file the decoders cannot read would play as silence.
TEST_F(SdlAudioTest, EveryGeneratedSoundOfTheGameLoads) {
    const fs::path res = fs::path(KLONDIKE_BUILD_DIR) / "res";
    engine::FileUtils::getInstance().setResourceRoot(res.string());
    SdlAudio& a = open();
    int sounds = 0;
    for (const char* folder : {"sound", "music"}) {
        for (const auto& entry : fs::directory_iterator(res / folder)) {
            const std::string name = std::string(folder) + "/" + entry.path().filename().string();
            SCOPED_TRACE(name);
            if (name == "music/bgm.ogg") {
                a.preloadBackgroundMusic(name);
                EXPECT_TRUE(a.isMusicLoaded(name));
            } else {
                a.preloadEffect(name);
                EXPECT_TRUE(a.isEffectLoaded(name));
            }
            ++sounds;
        }
    }
    EXPECT_GE(sounds, 16);  // fifteen effects and the music
}
