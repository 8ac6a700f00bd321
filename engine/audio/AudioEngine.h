// The audio interface: effects played by id and one background music track. The host installs
// a backend (SDL's audio on the desktop, the recording null backend headless and in tests).
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioEngine {
  public:
    // The id playEffect answers when nothing was started.
    static constexpr unsigned kNoEffect = ~0u;

    virtual ~AudioEngine() = default;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual unsigned playEffect(const std::string& path, bool loop, float pitch, float pan,
                                float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;

    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    // Shuts the device down; the engine stays callable and silent afterwards.
    virtual void end() = 0;

    // The installed backend; a silent null backend until the host installs one.
    static AudioEngine& getInstance();
    static void install(std::unique_ptr<AudioEngine> backend);
    // Installs `backend` in place of the recording null backend, carrying over what was asked
    // of it so far (preloads, the music with its loop, pause and volume): a device opened
    // after the first frame plays what the game started before it.
    static void takeOver(std::unique_ptr<AudioEngine> backend);
};

}  // namespace engine
