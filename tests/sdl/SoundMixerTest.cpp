// The voices' sum a device plays: clipping, loops, gains, ends, and the wait while silent.
#include "engine/backend/sdl/SoundMixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using engine::sdl::Sound;
using engine::sdl::SoundMixer;

std::shared_ptr<const Sound> sound(std::vector<int16_t> samples) {
    auto s = std::make_shared<Sound>();
    s->samples = std::move(samples);
    return s;
}

std::vector<int16_t> fill(SoundMixer& mixer, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames), -1);
    mixer.fill(out.data(), frames);
    return out;
}

TEST(SoundMixer, VoicesAddUpAndClipAtTheSampleRange) {
    SoundMixer mixer;
    mixer.play(1, sound({1000, 30000, -30000, 5}), 0, false, 1.0f);
    mixer.play(2, sound({2000, 10000, -10000}), 0, false, 1.0f);
    EXPECT_EQ(fill(mixer, 5), (std::vector<int16_t>{3000, 32767, -32768, 5, 0}));
    // Both ended within the buffer and left.
    EXPECT_FALSE(mixer.isPlaying(1));
    EXPECT_FALSE(mixer.isPlaying(2));
}

TEST(SoundMixer, LoopWrapsWithinOneBufferAndGainScales) {
    SoundMixer mixer;
    mixer.play(7, sound({100, 200, 300}), 1, true, 0.5f);
    EXPECT_EQ(fill(mixer, 7), (std::vector<int16_t>{100, 150, 50, 100, 150, 50, 100}));
    EXPECT_EQ(mixer.position(7), 2u);
    mixer.setGain(7, 1.0f);
    EXPECT_EQ(fill(mixer, 2), (std::vector<int16_t>{300, 100}));
}

TEST(SoundMixer, StopAnswersWhereTheVoiceWasAndNothingOnceItEnded) {
    SoundMixer mixer;
    mixer.play(1, sound({1, 2, 3, 4, 5, 6}), 2, false, 1.0f);
    fill(mixer, 3);
    EXPECT_EQ(mixer.stop(1), 5u);
    EXPECT_EQ(mixer.stop(1), std::nullopt);
    // Replayed under the same id from where it stood: one voice, not two.
    mixer.play(3, sound({10, 20}), 0, false, 1.0f);
    mixer.play(3, sound({10, 20}), 1, false, 1.0f);
    mixer.play(4, sound({1, 1}), 2, false, 1.0f);  // started past its end: nothing to play
    EXPECT_FALSE(mixer.isPlaying(4));
    EXPECT_EQ(fill(mixer, 2), (std::vector<int16_t>{20, 0}));
}

// The device's thread waits for something to play rather than copying silence; told not to
// wait, it returns at once with silence, so the device can close.
TEST(SoundMixer, SilentMixerHoldsTheDeviceUntilAVoiceStartsOrItIsReleased) {
    SoundMixer mixer;
    std::vector<int16_t> heard(4, -1);
    std::thread device([&] { mixer.fill(heard.data(), 4); });
    mixer.play(1, sound({9, 9, 9, 9}), 0, false, 1.0f);
    device.join();
    EXPECT_EQ(heard, (std::vector<int16_t>{9, 9, 9, 9}));

    std::thread closing([&] { mixer.fill(heard.data(), 4); });
    mixer.setWaiting(false);
    closing.join();
    EXPECT_EQ(heard, (std::vector<int16_t>{0, 0, 0, 0}));
}

}  // namespace
