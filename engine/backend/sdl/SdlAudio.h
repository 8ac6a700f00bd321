// Sound through SDL's audio driver, all of it on an audio thread of the backend's own: the main
// thread only hands requests over, so no frame ever waits on a device opening, closing or
// draining, nor on a file decoding. The effects play on a device with a short buffer, the music
// on one with a long buffer (few wake-ups a second), which stays open and parks while the
// music cannot be heard (SoundMixer). Where the driver opens one device at a time, the music
// plays on the effects' device.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/backend/sdl/AudioThread.h"
#include "engine/backend/sdl/SoundDriver.h"

namespace engine::sdl {

class SdlAudio : public AudioEngine {
  public:
    // About 23 ms: an effect sounds with the touch that plays it.
    static constexpr int kEffectFrames = 1024;
    // About 0.74 s: the music's device wakes a few times a second (a sound server asks for a
    // long buffer in several parts). Switched off, the music still plays out what it queued.
    static constexpr int kMusicFrames = 32768;

    // The effects' device closes once it has had nothing to play for this long: left open, a
    // sound server keeps its sink at the effects' short latency for every stream, and the
    // music's device then wakes some 70 times a second instead of 3.
    static constexpr double kEffectsLinger = 1.0;

    // Starts the audio thread, which starts the driver (SDL's when none is given) and opens the
    // effects' device; where either fails it logs one line and the game runs silent.
    static std::unique_ptr<SdlAudio> open(std::unique_ptr<SoundDriver> driver = nullptr,
                                          double effectsLinger = kEffectsLinger);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void preloadEffect(const std::string& path) override;
    // Answers the effect's id at once; a file that turns out missing plays nothing.
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    // 0 silences the music without stopping it: it keeps its place in time, as if it played
    // on, and is heard from there once the volume comes back.
    void setBackgroundMusicVolume(float volume) override;
    // Closes the devices and stops the thread; waits for both (the game is ending).
    void end() override;

    // What the audio thread holds once it has done everything asked so far (these wait for
    // it): for tests and diagnostics, never for a frame.
    bool isSilent();
    bool isEffectLoaded(const std::string& path);
    bool isEffectPlaying(unsigned id);
    bool isMusicLoaded(const std::string& path);
    bool isMusicPlaying();
    bool isMusicPaused();
    bool isEffectsDeviceOpen();
    bool isMusicDeviceOpen();
    // Where the music is, in samples into the track, and the track's length.
    std::size_t musicPosition();
    std::size_t musicLength();

  private:
    struct Worker;
    SdlAudio(std::unique_ptr<SoundDriver> driver, double effectsLinger);
    // Hands `request(worker, now)` to the audio thread, `now` the clock's reading at the call.
    template <class Request>
    void post(Request request);
    // Waits for the audio thread, then answers `question(worker)`.
    template <class Question>
    auto ask(Question question);

    // The audio thread's own state; it goes after the thread has ended.
    std::unique_ptr<Worker> worker_;
    std::unique_ptr<AudioThread> thread_;
    bool open_ = true;
    unsigned nextId_ = 1;
};

}  // namespace engine::sdl
