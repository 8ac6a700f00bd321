// The audio thread beside the main thread and the device's own thread: requests handed over
// while the device mixes what the thread set playing, the music switched and moved in time.
#include "engine/backend/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"

TEST(AudioThread, RequestsBesideTheDevicesMixingWithoutARace) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() / ("audio_thread_" + std::to_string(::getpid()));
    fs::create_directories(root / "sound");
    for (const char* name : {"sound/tone.ogg", "sound/tune.mp3"}) {
        const std::string command =
            "sox -n -R '" + (root / name).string() + "' synth 0.2 sine 440 vol 0.5 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    engine::FileUtils::getInstance().setResourceRoot(root.string());
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Clock::start(engine::Clock::Mode::Real, std::time(nullptr));
    {
        std::unique_ptr<engine::sdl::SdlAudio> audio = engine::sdl::SdlAudio::open();
        audio->playBackgroundMusic("sound/tune.mp3", true);
        for (int i = 0; i < 400; ++i) {
            const unsigned id = audio->playEffect("sound/tone.ogg", i % 3 == 0, 1, 0, 1);
            if (i % 3 == 0) audio->stopEffect(id);
            if (i % 50 == 0) audio->setBackgroundMusicVolume(i % 100 == 0 ? 0.0f : 1.0f);
            if (i % 70 == 0) audio->pauseBackgroundMusic();
            if (i % 70 == 35) audio->resumeBackgroundMusic();
            // Now and then the main thread asks and waits, as a test does.
            if (i % 100 == 99) {
                EXPECT_TRUE(audio->isMusicLoaded("sound/tune.mp3"));
            }
        }
        audio->end();
    }
    fs::remove_all(root);
}
