// A sound device opened after the first frame takes over what the game already asked for.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/backend/headless/NullAudio.h"

namespace {

using engine::AudioEngine;
using engine::NullAudio;

TEST(AudioTakeOver, LateDeviceGetsTheStartedMusicItsVolumeAndThePreloads) {
    AudioEngine::install(nullptr);  // the recording stand-in, as at launch
    AudioEngine& early = AudioEngine::getInstance();
    early.preloadEffect("res/sound/click.mp3");
    early.playBackgroundMusic("res/music/bgm.ogg", true);
    early.setBackgroundMusicVolume(0.0f);  // music switched off in the settings

    auto late = std::make_unique<NullAudio>();
    NullAudio* device = late.get();
    AudioEngine::takeOver(std::move(late));

    EXPECT_EQ(&AudioEngine::getInstance(), device);
    EXPECT_EQ(device->music, "res/music/bgm.ogg");
    EXPECT_TRUE(device->musicLooping);
    EXPECT_EQ(device->musicVolume, 0.0f);
    EXPECT_FALSE(device->musicPaused);
    EXPECT_EQ(device->preloaded.count("res/sound/click.mp3"), 1u);
    AudioEngine::install(nullptr);
}

TEST(AudioTakeOver, NothingStartedMeansNothingPlays) {
    AudioEngine::install(nullptr);
    auto late = std::make_unique<NullAudio>();
    NullAudio* device = late.get();
    AudioEngine::takeOver(std::move(late));
    EXPECT_TRUE(device->music.empty());
    EXPECT_EQ(device->musicStarts, 0);
    AudioEngine::install(nullptr);
}

}  // namespace
