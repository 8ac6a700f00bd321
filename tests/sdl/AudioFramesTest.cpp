// No frame waits on the sound driver: with the driver stuck in a device's open or close (as a
// draining close or a busy sound server keeps it), frames that start, stop and switch sounds
// all run, counted in frames, while the driver is still stuck.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SoundMixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace {

using engine::sdl::SdlAudio;
using engine::sdl::SoundDevice;
using engine::sdl::SoundDriver;
using engine::sdl::SoundMixer;

// Every open and close of a device waits at a gate the test opens. Nothing plays: the mixers
// are never pulled.
class StuckDriver : public SoundDriver {
  public:
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        int waiting = 0;  // calls held at the gate now
        int held = 0;     // calls ever held
        bool gaveUp = false;

        void pass() {
            std::unique_lock lock(mutex);
            ++waiting;
            ++held;
            opened.notify_all();
            // Only so that a frame that does wait fails the test instead of hanging it.
            if (!opened.wait_for(lock, std::chrono::seconds(60), [this] { return open; }))
                gaveUp = true;
            --waiting;
        }
        void release() {
            {
                const std::lock_guard lock(mutex);
                open = true;
            }
            opened.notify_all();
        }
        void awaitHolding() {
            std::unique_lock lock(mutex);
            opened.wait(lock, [this] { return waiting > 0; });
        }
        bool holding() {
            const std::lock_guard lock(mutex);
            return waiting > 0;
        }
    };

    explicit StuckDriver(Gate& gate) : gate_(gate) {}
    bool start(std::string&) override { return true; }
    std::unique_ptr<SoundDevice> open(int, SoundMixer&, std::string&) override {
        gate_.pass();
        return std::make_unique<Device>(gate_);
    }
    void stop() override {}

  private:
    struct Device : SoundDevice {
        explicit Device(Gate& gate) : gate(gate) {}
        ~Device() override { gate.pass(); }
        Gate& gate;
    };
    Gate& gate_;
};

TEST(AudioFrames, FramesPlayingAndSwitchingSoundsRunWhileTheDriverIsStuck) {
    engine::Clock::start(engine::Clock::Mode::Virtual, 1'700'000'000);
    engine::Director& director = *engine::Director::getInstance();
    director.reset();
    StuckDriver::Gate gate;
    std::vector<std::string> logged;
    engine::setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    std::unique_ptr<SdlAudio> audio = SdlAudio::open(std::make_unique<StuckDriver>(gate));
    gate.awaitHolding();

    // What a player's second of play asks of the sound: a tap's effect every few frames, the
    // music started, switched off and on, paused for the background and resumed.
    int frame = 0;
    int heldFrames = 0;
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    scene->schedule(
        [&](float) {
            ++frame;
            if (frame == 1) audio->playBackgroundMusic("music/bgm.ogg", true);
            if (frame % 5 == 0) audio->playEffect("sound/click.mp3", false, 1, 0, 1);
            if (frame % 20 == 0) audio->setBackgroundMusicVolume(frame % 40 == 0 ? 1.0f : 0.0f);
            if (frame % 30 == 0) audio->pauseBackgroundMusic();
            if (frame % 30 == 15) audio->resumeBackgroundMusic();
            if (gate.holding()) ++heldFrames;
        },
        "sounds");
    constexpr int kFrames = 120;
    for (int i = 0; i < kFrames; ++i) director.mainLoop(1.0f / 60);
    EXPECT_EQ(heldFrames, kFrames) << "a frame waited until the driver let go";
    EXPECT_FALSE(gate.gaveUp);
    EXPECT_EQ(gate.held, 1);  // the effects' device, still opening

    gate.release();
    audio->end();  // the game's end may wait: it closes the devices
    EXPECT_FALSE(gate.gaveUp);
    engine::setLogSink(nullptr);
    director.reset();
}

}  // namespace
