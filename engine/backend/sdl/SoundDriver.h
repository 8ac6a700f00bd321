// The sound driver under the audio thread, a seam so tests can stand in for it: SDL's audio
// subsystem and its devices in the game. Only the audio thread calls it.
#pragma once

#include <memory>
#include <string>

namespace engine::sdl {

class SoundMixer;

// An open device pulling 16-bit mono at 44.1 kHz from its mixer on a thread of its own.
class SoundDevice {
  public:
    // Closes the device; the driver may take a while to drain it.
    virtual ~SoundDevice() = default;
};

class SoundDriver {
  public:
    virtual ~SoundDriver() = default;
    // False, with the reason in `error`, when there is no driver to play through.
    virtual bool start(std::string& error) = 0;
    // The default output with a buffer of `frames` samples, fed by `mixer`, which must outlive
    // it; null, with the reason in `error`, when it does not open (some drivers open one device
    // at a time).
    virtual std::unique_ptr<SoundDevice> open(int frames, SoundMixer& mixer,
                                              std::string& error) = 0;
    // Once every device it opened has closed.
    virtual void stop() = 0;
};

// SDL's audio subsystem, on the driver SDL_AUDIODRIVER names or the first that works.
std::unique_ptr<SoundDriver> sdlSoundDriver();

}  // namespace engine::sdl
