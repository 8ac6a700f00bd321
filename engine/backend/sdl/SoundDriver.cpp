// SDL's audio devices, each fed by a mixer from SDL's own device thread.
#include "engine/backend/sdl/SoundDriver.h"

#include <SDL.h>

#include "engine/backend/sdl/SoundDecoder.h"
#include "engine/backend/sdl/SoundMixer.h"

namespace engine::sdl {
namespace {

class SdlSoundDevice : public SoundDevice {
  public:
    SdlSoundDevice(SDL_AudioDeviceID id, SoundMixer& mixer) : id_(id), mixer_(mixer) {}
    ~SdlSoundDevice() override {
        // SDL's thread may be waiting in the mixer for something to play: it must be let go
        // before SDL can stop it.
        mixer_.setWaiting(false);
        SDL_CloseAudioDevice(id_);
    }
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  private:
    SDL_AudioDeviceID id_;
    SoundMixer& mixer_;
};

void feed(void* mixer, Uint8* stream, int bytes) {
    static_cast<SoundMixer*>(mixer)->fill(reinterpret_cast<int16_t*>(stream),
                                          bytes / static_cast<int>(sizeof(int16_t)));
}

class SdlSoundDriver : public SoundDriver {
  public:
    bool start(std::string& error) override {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
        error = SDL_GetError();
        return false;
    }

    std::unique_ptr<SoundDevice> open(int frames, SoundMixer& mixer, std::string& error) override {
        SDL_AudioSpec want{};
        want.freq = kSoundRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = static_cast<Uint16>(frames);
        want.callback = &feed;
        want.userdata = &mixer;
        // SDL converts to whatever format the device plays; only the buffer may differ, so a
        // driver that picks its own size is not re-buffered.
        const SDL_AudioDeviceID id =
            SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
        if (id == 0) {
            error = SDL_GetError();
            return nullptr;
        }
        mixer.setWaiting(true);
        SDL_PauseAudioDevice(id, 0);
        return std::make_unique<SdlSoundDevice>(id, mixer);
    }

    void stop() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

}  // namespace

std::unique_ptr<SoundDriver> sdlSoundDriver() {
    return std::make_unique<SdlSoundDriver>();
}

}  // namespace engine::sdl
